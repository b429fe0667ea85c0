/*
 * Reads the word list and keeps one drawn word in the player prefs together with its draw time, so
 * that later calls return the same word until it expires.
 */
#include "quests/RadioMessage.h"

#include <sstream>

#include "engine/resources/Resources.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(RadioMessage);

std::vector<std::string> RadioMessage::Words() {
  std::vector<std::string> words;
  engine::Resources* resources = engine::Resources::Current();
  engine::TextAssetPtr text = resources != nullptr ? resources->LoadText(kWordsResource) : nullptr;
  if (!text) {
    platform::Current().Log().Error("The code words " + std::string(kWordsResource) + " cannot be read");
    return words;
  }
  std::istringstream lines(text->text);
  for (std::string line; std::getline(lines, line);) {
    // Blanks include the carriage return, which getline leaves on lines that end in CR LF.
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    const size_t last = line.find_last_not_of(" \t\r");
    words.push_back(line.substr(first, last - first + 1));
  }
  return words;
}

std::string RadioMessage::GenereteKeyword() {
  const int64_t now = GameManager::CurrentDate();
  const int64_t drawn = GP_PlayerPrefs::GetInt(KEY_KEYWORD_IN_BUNKER_DAT, 0);
  std::string word = GP_PlayerPrefs::GetString(KEY_KEYWORD_IN_BUNKER, "");
  // A word drawn at 1000 is returned up to 87399; at 87400 the difference is 86400 and a new one
  // is drawn.
  if (now - drawn < kKeywordLife && !word.empty()) return word;
  const std::vector<std::string> words = Words();
  // Nothing is stored here, so the next call tries the list again.
  if (words.empty()) return {};
  word =
      words[static_cast<size_t>(platform::Current().Random().Range(0, static_cast<int32_t>(words.size())))];
  GP_PlayerPrefs::SetString(KEY_KEYWORD_IN_BUNKER, word);
  GP_PlayerPrefs::SetInt(KEY_KEYWORD_IN_BUNKER_DAT, static_cast<int32_t>(now));
  return word;
}
