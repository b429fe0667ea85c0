// The game's English table: it loads whole and holds the terms the game's code and scenes use.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/l10n/Localisation.h"
#include "support/PlatformLogRecorder.h"

namespace platform {
namespace {

class EnglishTableTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Runs before each test, so each one loads the content folder into a fresh Localisation.
  // VORLANE_SOURCE_DIR has to be defined by the build as a path to the source tree.
  void SetUp() override {
    localisation_.LoadFolder(std::filesystem::path(VORLANE_SOURCE_DIR) / "content/localisation");
  }
  fakes::PlatformLogRecorder recorder_;
  Log log_{recorder_.Writer()};
  Localisation localisation_{log_, "English"};
};

TEST_F(EnglishTableTest, loads_without_a_skipped_entry) {
  EXPECT_TRUE(localisation_.HasLanguage("English"));
  EXPECT_EQ(localisation_.CurrentLanguage(), "English");
  // Calling front() on an empty list would be undefined, but gtest evaluates the streamed message
  // only when the check fails, and then there is at least one line.
  EXPECT_TRUE(recorder_.Lines().empty()) << recorder_.Lines().front().second;
}

TEST_P(EnglishTableTest, has_a_text_for) {
  auto text = localisation_.EnglishText(GetParam());
  // Stops here for an unknown term, as the next line dereferences text.
  ASSERT_TRUE(text.has_value());
  EXPECT_FALSE(text->empty());
}

INSTANTIATE_TEST_SUITE_P(
    Terms, EnglishTableTest,
    ::testing::Values("License/Agreement_Text", "License/NoInternet_Text", "License/NeedUpdate_Text",
                      "InitLoad/CreateNewGame_Button", "InitLoad/Download_Button",
                      "InitLoad/CreateNewGame_Desc_Label", "InitLoad/LoadFromDevice_Desc_Label",
                      "InitLoad/LoadFromGPG_Desc_Label", "InitLoad/DownloadingFile",
                      "InitLoad/NoInternet_Text", "MainMenu/Welcome_Label", "MainMenu/EnterName_Label",
                      "MainMenu/Loading_Label", "Loading/DontTurnOffDevice", "Loading/ScenesBundleFailed",
                      "Inventory_Popup/IsFull_Inventories", "Inventory_Popup/StimulantInAction",
                      "StatsDefinition/Stat_Health", "StatsDefinition/Stat_Damage Cold Weapons",
                      "Destinations_Name/Home", "Journal/Chapter", "Journal/Walkers_Desc",
                      "UsefulHints/Hint_1"),
    [](const auto& info) {
      // gtest accepts only letters, digits and underscores in a test name, so
      // StatsDefinition/Stat_Health becomes StatsDefinition_Stat_Health. Two terms that differed
      // only in replaced characters would collide.
      std::string name = info.param;
      // The cast to unsigned char is needed because std::isalnum is undefined for a negative char
      // value.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace platform
