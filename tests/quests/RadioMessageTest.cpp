// The bunker code word: drawn from the shared word list and stored with its time, the same word
// for a day, a new one after; an empty stored word is drawn again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "quests/RadioMessage.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace {

using std::chrono::seconds;

class RadioMessageTest : public vorlane::testing::EngineFixture {
 protected:
  RadioMessageTest() {
    // The shipped content holds the word list, so it has to be in place before a word is drawn.
    vorlane::testing::UseShippedContent(engine);
    radio = engine.CreateObject("HUD")->AddComponent<RadioMessage>();
  }
  bool Listed(const std::string& word) const {
    const std::vector<std::string> words = RadioMessage::Words();
    return std::find(words.begin(), words.end(), word) != words.end();
  }

  platform::fakes::PlatformTestServices services;
  RadioMessage* radio = nullptr;
};

TEST_F(RadioMessageTest, a_drawn_word_stays_for_a_day_and_is_drawn_anew_after) {
  // The queued number decides the draw, which makes the word predictable: index 4 of the list.
  services.Random().QueueInt(4);
  const std::string first = radio->GenereteKeyword();
  EXPECT_EQ(first, RadioMessage::Words()[4]);
  EXPECT_EQ(GP_PlayerPrefs::GetString(RadioMessage::KEY_KEYWORD_IN_BUNKER), first);
  EXPECT_EQ(GP_PlayerPrefs::GetInt(RadioMessage::KEY_KEYWORD_IN_BUNKER_DAT), GameManager::CurrentDate());

  services.Clock().Advance(seconds(RadioMessage::kKeywordLife - 1));
  // A different number is queued so that a wrong draw would show: it would return word 9 instead
  // of the first one.
  services.Random().QueueInt(9);
  EXPECT_EQ(radio->GenereteKeyword(), first) << "still the same day";

  // The age is now exactly kKeywordLife, and that already counts as expired; one second less did
  // not.
  services.Clock().Advance(seconds(1));
  // Should the earlier 9 still be queued, the outcome is the same, as both numbers are equal.
  services.Random().QueueInt(9);
  EXPECT_EQ(radio->GenereteKeyword(), RadioMessage::Words()[9]);
  EXPECT_EQ(GP_PlayerPrefs::GetInt(RadioMessage::KEY_KEYWORD_IN_BUNKER_DAT), GameManager::CurrentDate());
}

TEST_F(RadioMessageTest, an_empty_stored_word_is_drawn_again) {
  GP_PlayerPrefs::SetString(RadioMessage::KEY_KEYWORD_IN_BUNKER, "");
  // The stored time is the present, so age cannot be the reason for a new draw; the empty word
  // alone must cause it. No number is queued, hence the check for membership in the list and not
  // for a certain word.
  GP_PlayerPrefs::SetInt(RadioMessage::KEY_KEYWORD_IN_BUNKER_DAT, GameManager::CurrentDate());
  const std::string word = radio->GenereteKeyword();
  EXPECT_TRUE(Listed(word)) << word;
}

TEST_F(RadioMessageTest, without_its_word_list_there_is_no_word_and_one_error) {
  // Moving the content root away from the shipped content takes the list out of reach. The caller
  // then gets an empty string, and the log names the resource.
  engine.Module<engine::Resources>().ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) / "tests");
  EXPECT_EQ(radio->GenereteKeyword(), "");
  EXPECT_TRUE(services.LogLines().Contains("Radio/BunkerWords cannot be read"));
}

}  // namespace
