#pragma once
// The radio message generator on the HUD; the radio window and the word terminal take the
// bunker code word from it. So far the code word and the word list it is drawn from (the
// resource kWordsResource, one word a line, which the terminals hold too); the broadcasts come
// with the radio.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class RadioMessage : public engine::Component {
 public:
  static constexpr std::string_view kWordsResource = "Radio/BunkerWords";
  static constexpr std::string_view KEY_KEYWORD_IN_BUNKER = "KEY_KEYWORD_IN_BUNKER";
  static constexpr std::string_view KEY_KEYWORD_IN_BUNKER_DAT = "KEY_KEYWORD_IN_BUNKER_DAT";
  // A word stays the code word for this many seconds after it was drawn.
  static constexpr int32_t kKeywordLife = 86400;

  static void Describe(engine::TypeDescription&) {}

  // The word list in its order: one trimmed non-empty line a word; empty (with an error line)
  // when the resource cannot be read.
  static std::vector<std::string> Words();

  // The stored word while it is younger than a day and not empty; otherwise a new one drawn
  // from Words(), stored with the time. Empty when there is no word to draw.
  std::string GenereteKeyword();
};
