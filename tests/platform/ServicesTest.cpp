/*
 * Covers the life of the one set of services that Current() hands out: install, use, uninstall,
 * and what is refused. The set is shared by the whole process, so each test has to leave none
 * behind. The test services do this when they are destroyed, while the desktop sets are
 * uninstalled by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/DesktopServices.h"
#include "platform/Services.h"
#include "support/PlatformTempFolder.h"
#include "support/PlatformTestServices.h"

namespace platform {
namespace {

// State is looked up by type, so a plain struct local to the test is enough to get a slot of its
// own.
struct KeyLists {
  std::vector<std::string> keys;
};

TEST(ServicesTest, state_hung_off_the_services_starts_empty_with_every_fresh_install) {
  {
    fakes::PlatformTestServices services;
    Current().State<KeyLists>().keys.push_back("Gold");
    // The second request returns the object made by the first, so the key pushed above is still
    // there.
    EXPECT_EQ(Current().State<KeyLists>().keys.size(), 1u);
  }
  fakes::PlatformTestServices fresh;
  EXPECT_TRUE(Current().State<KeyLists>().keys.empty());
}

TEST(ServicesTest, current_without_an_installed_set_is_a_programming_error) {
  // Makes sure no set is left, whatever ran earlier in the process.
  Uninstall();
  EXPECT_FALSE(Installed());
  EXPECT_THROW(Current(), std::logic_error);
}

TEST(ServicesTest, a_set_with_a_missing_part_is_refused) {
  Services::Parts parts;
  parts.log = std::make_unique<Log>();
  // Only the log is filled in. The constructor has to throw rather than build a set with null
  // parts.
  EXPECT_THROW(Services{std::move(parts)}, std::invalid_argument);
}

TEST(ServicesTest, the_tamper_resistant_clock_runs_from_the_start) {
  fakes::PlatformTestServices services;
  EXPECT_TRUE(Current().Clock().Running());
  EXPECT_EQ(Current().Clock().UtcNow(), services.Clock().UtcNow());
}

TEST(ServicesTest, the_desktop_set_keeps_its_store_in_the_data_folder) {
  fakes::PlatformTempFolder folder;
  {
    DesktopConfig config{folder / "data", folder / "l10n", "2.0.0", NetworkReachability::Mode::Offline};
    std::string refusal;
    Install(MakeDesktopServices(config, refusal));
    // When no set could be made, the reason is in refusal and is printed with the failure.
    ASSERT_TRUE(Installed()) << refusal;
    Current().Store().SetString("VersionApp", "2.0.0");
    EXPECT_TRUE(Current().Store().Flush());
    EXPECT_FALSE(Current().Reachability().Reachable());
    EXPECT_EQ(Current().App().Version(), "2.0.0");
    // The first set goes before the second opens the same folder, so the value read below comes
    // from what was flushed to disk.
    Uninstall();
  }
  DesktopConfig config{folder / "data", folder / "l10n", "2.0.0", NetworkReachability::Mode::Online};
  std::string refusal;
  Install(MakeDesktopServices(config, refusal));
  ASSERT_TRUE(Installed()) << refusal;
  EXPECT_EQ(Current().Store().GetString("VersionApp"), "2.0.0");
  EXPECT_TRUE(Current().Reachability().Reachable());
  Uninstall();
}

}  // namespace
}  // namespace platform
