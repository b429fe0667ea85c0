/*
 * Checks what the desktop app reports about itself and which addresses it passes on to the
 * browser. The function that starts a program is replaced by one that records its arguments, so no
 * browser opens and a test can tell a refused address from one that was handed over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/app/DesktopAppInfo.h"
#include "support/CaseName.h"
#include "support/PlatformLogRecorder.h"

namespace platform {
namespace {

// The order of the members matters: app_ uses log_ and its lambda writes to started_, so both are
// declared before it and outlive it.
class AppInfoTest : public ::testing::Test {
 protected:
  fakes::PlatformLogRecorder recorder_;
  Log log_{recorder_.Writer()};
  std::vector<std::vector<std::string>> started_;
  DesktopAppInfo app_{"1.4.2", log_, [this](const std::vector<std::string>& argv) {
                        started_.push_back(argv);
                        return true;
                      }};
};

TEST_F(AppInfoTest, reports_its_version_and_remembers_a_quit_request) {
  EXPECT_EQ(app_.Version(), "1.4.2");
  EXPECT_FALSE(app_.QuitRequested());
  app_.RequestQuit();
  EXPECT_TRUE(app_.QuitRequested());
}

TEST_F(AppInfoTest, an_address_is_handed_to_the_browser_as_one_argument) {
  // Full of characters a shell would act on. They must arrive untouched in a single argument,
  // which shows that no command line is put together from the address.
  const std::string address = "https://example.org/store?id=vorlane&ref=a;b$(c)`d`|e";
  EXPECT_TRUE(app_.OpenAddress(address));
  ASSERT_EQ(started_.size(), 1u);
  EXPECT_EQ(started_[0], (std::vector<std::string>{"xdg-open", address}));
}

class RefusedAddressTest : public AppInfoTest, public ::testing::WithParamInterface<const char*> {};

// A refusal has three signs: the answer is false, nothing was started, and the log says so.
TEST_P(RefusedAddressTest, anything_but_a_plain_web_address_is_refused) {
  EXPECT_FALSE(app_.OpenAddress(GetParam())) << GetParam();
  EXPECT_TRUE(started_.empty());
  EXPECT_TRUE(recorder_.Contains("Refused"));
}

// Some fail by their scheme or have none. Two start with https and are refused for the space or
// the line break inside.
INSTANTIATE_TEST_SUITE_P(
    Addresses, RefusedAddressTest,
    ::testing::Values("", "file:///etc/passwd", "--help", "javascript:alert(1)", "https://example.org/a b",
                      "https://example.org/\nrm", "ftp://example.org", "market://details?id=x"),
    ::vorlane::testing::CaseNames([](const auto& address) { return std::string(address); }));

// The starter's false comes back as the answer of OpenAddress.
TEST_F(AppInfoTest, a_browser_that_cannot_start_is_an_answer_not_a_crash) {
  DesktopAppInfo failing{"1.0", log_, [](const std::vector<std::string>&) { return false; }};
  EXPECT_FALSE(failing.OpenAddress("https://example.org"));
}

}  // namespace
}  // namespace platform
