/*
 * Checks how translation tables are loaded, chosen and looked up, and how a language name is
 * derived from locale variables. The fixture fills one Localisation with an English and a Russian
 * table and gives it Russian as the system language, so its tests begin in Russian and switch when
 * they need another table. The log recorder shows what loading skipped. The last suite feeds
 * made-up environments to SystemLanguageFromEnvironment, without touching the real one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/Log.h"
#include "platform/l10n/Localisation.h"
#include "platform/l10n/SystemLanguage.h"
#include "support/CaseName.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformTempFolder.h"

namespace platform {
namespace {

class LocalisationTest : public ::testing::Test {
 protected:
  // Keep these three in this order: members are built from top to bottom, log_ takes its writer
  // from recorder_, and localisation_ takes log_.
  fakes::PlatformLogRecorder recorder_;
  Log log_{recorder_.Writer()};
  Localisation localisation_{log_, "Russian"};

  void SetUp() override {
    // The tables differ so that an answer shows which one was used: English has two InitLoad terms
    // and an inventory section, Russian has one InitLoad term and nothing else.
    ASSERT_TRUE(localisation_.LoadTable("English", R"({
      "InitLoad": {"DownloadingFile": "Downloading file: ", "Empty": ""},
      "Inventory_Popup": {"IsFull_RewardСollection": "Inventory is full"}
    })"));
    ASSERT_TRUE(
        localisation_.LoadTable("Russian", R"({"InitLoad": {"DownloadingFile": "Загрузка файла: "}})"));
  }
};

TEST_F(LocalisationTest, starts_in_the_system_language_when_it_has_a_table) {
  EXPECT_EQ(localisation_.CurrentLanguage(), "Russian");
  EXPECT_EQ(localisation_.Translate("InitLoad/DownloadingFile"), "Загрузка файла: ");
}

TEST_F(LocalisationTest, listeners_hear_when_the_translations_may_have_changed) {
  int heard = 0;
  Subscription listening = localisation_.OnLanguageChanged([&] { ++heard; });
  EXPECT_TRUE(localisation_.CurrentLanguage("Russian"));
  EXPECT_EQ(heard, 0) << "the language in use already";
  // A refused language must not be announced either: the count of 1 below covers this call and the
  // switch to English together.
  EXPECT_FALSE(localisation_.CurrentLanguage("Klingon"));
  EXPECT_TRUE(localisation_.CurrentLanguage("English"));
  EXPECT_EQ(heard, 1);
  ASSERT_TRUE(localisation_.LoadTable("Russian", R"({"A": {"B": "В"}})"));
  EXPECT_EQ(heard, 1) << "a table not in use changes nothing shown";
  ASSERT_TRUE(localisation_.LoadTable("English", R"({"A": {"B": "b"}})"));
  EXPECT_EQ(heard, 2) << "a new table for the language in use";
  listening.Disconnect();
  // This is a real switch from English to Russian, so an unchanged count of 2 proves that
  // Disconnect took effect.
  EXPECT_TRUE(localisation_.CurrentLanguage("Russian"));
  EXPECT_EQ(heard, 2);
}

TEST_F(LocalisationTest, a_missing_term_is_no_translation_while_an_empty_text_is_one) {
  ASSERT_TRUE(localisation_.CurrentLanguage("English"));
  // The expected value is an optional holding "", which differs from nullopt; that keeps an empty
  // text apart from a missing one.
  EXPECT_EQ(localisation_.Translate("InitLoad/Empty"), std::optional<std::string>(""));
  EXPECT_EQ(localisation_.Translate("InitLoad/Nope"), std::nullopt);
  EXPECT_EQ(localisation_.Translate("NoSection/Term"), std::nullopt);
  EXPECT_EQ(localisation_.Translate("NoSlash"), std::nullopt);
  EXPECT_EQ(localisation_.Translate("Inventory_Popup/IsFull_RewardСollection"), "Inventory is full")
      << "the term with a Cyrillic letter is its own key";
  // This key looks the same but has a Latin C where the table has the Cyrillic letter, so it must
  // not match.
  EXPECT_EQ(localisation_.Translate("Inventory_Popup/IsFull_RewardCollection"), std::nullopt);
}

TEST_F(LocalisationTest, the_english_text_does_not_depend_on_the_current_language) {
  EXPECT_EQ(localisation_.Translate("Inventory_Popup/IsFull_RewardСollection"), std::nullopt);
  EXPECT_EQ(localisation_.EnglishText("Inventory_Popup/IsFull_RewardСollection"), "Inventory is full");
}

TEST_F(LocalisationTest, counts_the_terms_of_a_section_in_the_current_language) {
  // Russian has only DownloadingFile here. English gives 2, because the term with the empty text
  // counts as well.
  EXPECT_EQ(localisation_.TermCount("InitLoad"), 1);
  localisation_.CurrentLanguage("English");
  EXPECT_EQ(localisation_.TermCount("InitLoad"), 2);
  EXPECT_EQ(localisation_.TermCount("Missing"), 0);
}

TEST_F(LocalisationTest, a_language_without_a_table_cannot_become_current) {
  EXPECT_FALSE(localisation_.CurrentLanguage("Klingon"));
  EXPECT_EQ(localisation_.CurrentLanguage(), "Russian");
}

TEST_F(LocalisationTest, unusable_tables_and_entries_are_skipped) {
  EXPECT_FALSE(localisation_.LoadTable("German", "{ not json"));
  EXPECT_FALSE(localisation_.HasLanguage("German"));
  // Two entries are skipped: A/x, whose value is a number, and B, which is a text where a section
  // of terms belongs. A/y is still usable, and the load as a whole succeeds.
  ASSERT_TRUE(localisation_.LoadTable("French", R"({"A": {"x": 1, "y": "ok"}, "B": "flat"})"));
  localisation_.CurrentLanguage("French");
  EXPECT_EQ(localisation_.Translate("A/y"), "ok");
  EXPECT_EQ(localisation_.Translate("A/x"), std::nullopt);
  EXPECT_TRUE(recorder_.Contains("skipped 2"));
}

TEST(LocalisationFolderTest, loads_one_table_per_json_file_of_a_folder) {
  fakes::PlatformTempFolder folder;
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before LoadFolder reads them.
  std::ofstream(folder / "English.json") << R"({"S": {"T": "text"}})";
  std::ofstream(folder / "Broken.json") << "{";
  std::ofstream(folder / "notes.txt") << "ignored";
  fakes::PlatformLogRecorder recorder;
  Log log{recorder.Writer()};
  Localisation localisation{log, "Unknown"};
  localisation.LoadFolder(folder.Path());
  // "Unknown" has no table, so the language in use comes out as English once that table is loaded.
  EXPECT_EQ(localisation.CurrentLanguage(), "English");
  EXPECT_EQ(localisation.Translate("S/T"), "text");
  EXPECT_FALSE(localisation.HasLanguage("Broken"));
  EXPECT_TRUE(recorder.Contains("Broken.json"));
}

struct LocaleCase {
  std::map<std::string, std::string> environment;
  const char* language;
};

class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageTest, comes_from_the_first_locale_variable_set) {
  const auto& env = GetParam().environment;
  // Answers like getenv: null for a variable that is not set, else a pointer into the parameter's
  // map, which outlives the call.
  const auto language = SystemLanguageFromEnvironment([&](const char* name) -> const char* {
    const auto found = env.find(name);
    return found == env.end() ? nullptr : found->second.c_str();
  });
  EXPECT_EQ(language, GetParam().language);
}

// LC_ALL and LC_MESSAGES each win over LANG, and a variable set to an empty text is passed over,
// so LC_ALL="" with LANG=fr_FR gives French. The C locale and an empty environment give English,
// while an unknown code such as xx gives "Unknown".
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageTest,
    ::testing::Values(LocaleCase{{{"LANG", "ru_RU.UTF-8"}}, "Russian"},
                      LocaleCase{{{"LC_ALL", "de_DE"}, {"LANG", "ru_RU"}}, "German"},
                      LocaleCase{{{"LC_MESSAGES", "uk_UA.UTF-8"}, {"LANG", "en_US"}}, "Ukrainian"},
                      LocaleCase{{{"LC_ALL", ""}, {"LANG", "fr_FR"}}, "French"},
                      LocaleCase{{{"LANG", "C.UTF-8"}}, "English"}, LocaleCase{{}, "English"},
                      LocaleCase{{{"LANG", "th_TH.UTF-8"}}, "Thai"},
                      LocaleCase{{{"LANG", "xx_YY"}}, "Unknown"}),
    ::vorlane::testing::CaseNames([](const LocaleCase& c) { return c.language; }));

}  // namespace
}  // namespace platform
