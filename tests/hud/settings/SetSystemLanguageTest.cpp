// The first-run language: the device's system language picks the localisation language of a
// new game, and only of a new game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "hud/settings/SetSystemLanguage.h"
#include "platform/Services.h"
#include "platform/l10n/Localisation.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformTempFolder.h"
#include "support/PlatformTestParts.h"

namespace vorlane::testing {
namespace {

// One row per device language: the name the device reports and the table name LanguageFor must
// answer for it.
struct NameCase {
  const char* system;
  const char* language;
};

class SetSystemLanguageNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SetSystemLanguageNameTest, the_system_language_names_the_table_language_as_it_stands) {
  EXPECT_EQ(SetSystemLanguage::LanguageFor(GetParam().system), GetParam().language);
}

// The three Chinese names share one table language. Dutch and Unknown have no language of their
// own here and fall back to English.
const NameCase kNames[] = {
    {"Italian", "Italiano"},
    {"Japanese", "日本語"},
    {"Korean", "한국어"},
    {"Portuguese", "Português (Brasil)"},
    {"Russian", "Русский"},
    {"Spanish", "Español"},
    {"Thai", "ไทย"},
    {"Turkish", "Türk"},
    {"Chinese", "中文"},
    {"ChineseSimplified", "中文"},
    {"ChineseTraditional", "中文"},
    {"French", "Français"},
    {"German", "Deutsche"},
    {"Dutch", "English"},
    {"Unknown", "English"},
    {"English", "English"},
};
// Each test is named after the system language of its row. gtest refuses duplicate names in a
// suite, so a system language may stand in the table only once.
INSTANTIATE_TEST_SUITE_P(Languages, SetSystemLanguageNameTest, ::testing::ValuesIn(kNames),
                         CaseNames([](const NameCase& c) { return c.system; }));

// Services on a device with the given system language and the tables "English" and "Deutsche".
class SetSystemLanguageTest : public EngineFixture {
 protected:
  // The destructor body runs before the members are destroyed, so log and folder, which the test
  // parts were built with, still exist while the services are taken down.
  ~SetSystemLanguageTest() override { platform::Uninstall(); }
  // Builds the test parts, swaps in its own localisation and store, and installs the result. The
  // returned reference points into the installed services, so it is valid only until Uninstall.
  platform::Localisation& Device(const std::string& system) {
    platform::fakes::TestParts made = platform::fakes::MakeTestParts(
        log, folder.Path(), platform::NetworkReachability::Mode::Online, [](const auto&) { return true; });
    // Both replacements must happen before Install, because the parts are moved into the services
    // there.
    made.parts.localisation = std::make_unique<platform::Localisation>(*made.parts.log, system);
    // A new store holds no player name, which is what makes the game count as new until a test
    // writes one.
    made.parts.store = std::make_unique<platform::MemoryPreferenceStore>();
    platform::Install(std::make_unique<platform::Services>(std::move(made.parts)));
    platform::Localisation& localisation = platform::Current().Localisation();
    EXPECT_TRUE(localisation.LoadTable("English", R"({"Menu": {"Play": "Play"}})"));
    EXPECT_TRUE(localisation.LoadTable("Deutsche", R"({"Menu": {"Play": "Spielen"}})"));
    return localisation;
  }
  // The tests check the language right after this call without running a frame, so the choice has
  // to be made while the component is being added.
  void Create() { engine::GameObject::Create("Language")->AddComponent<SetSystemLanguage>(); }

  platform::fakes::PlatformLogRecorder log;
  platform::fakes::PlatformTempFolder folder;
};

TEST_F(SetSystemLanguageTest, a_new_game_on_a_german_device_selects_deutsche) {
  platform::Localisation& localisation = Device("German");
  // English is current before the component exists, so the change to Deutsche below can only come
  // from Create.
  ASSERT_EQ(localisation.CurrentLanguage(), "English");
  EXPECT_TRUE(SetSystemLanguage::IsGameNew());
  Create();
  EXPECT_EQ(localisation.CurrentLanguage(), "Deutsche");
  EXPECT_EQ(localisation.Translate("Menu/Play"), "Spielen");
}

TEST_F(SetSystemLanguageTest, a_new_game_on_a_dutch_device_selects_english) {
  platform::Localisation& localisation = Device("Dutch");
  // The language is first moved away from English. Otherwise the test would also pass if the
  // component did nothing.
  ASSERT_TRUE(localisation.CurrentLanguage("Deutsche"));
  Create();
  EXPECT_EQ(localisation.CurrentLanguage(), "English");
}

TEST_F(SetSystemLanguageTest, once_a_player_name_is_stored_the_language_stays) {
  platform::Localisation& localisation = Device("German");
  // The name has to be stored before Create, since the component decides as soon as it is added.
  GP_PlayerPrefs::SetString("PlayerName", "Survivor1");
  EXPECT_FALSE(SetSystemLanguage::IsGameNew());
  Create();
  EXPECT_EQ(localisation.CurrentLanguage(), "English");
}

// French maps to "Français", but Device loads only "English" and "Deutsche", so the selection
// finds no table and English stays.
TEST_F(SetSystemLanguageTest, a_language_without_a_table_changes_nothing) {
  platform::Localisation& localisation = Device("French");
  Create();
  EXPECT_EQ(localisation.CurrentLanguage(), "English");
}

}  // namespace
}  // namespace vorlane::testing
