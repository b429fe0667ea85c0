/*
 * Turns document text into JSON, or into a reason for refusing it. A scan counts open brackets
 * before the parser sees the text, and a parser exception becomes a reason without its tag.
 */
#include "engine/resources/DocumentText.h"

namespace engine {

bool NestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skipping the escaped character keeps \" from ending the string, which would make later
      // brackets count wrongly.
      if (c == '\\') ++i;  // the escaped character, a quote included
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With limit 2, "[[]]" peaks at 2 and passes, while "[[[" is refused at its third bracket.
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Never goes below zero, so stray closing brackets cannot make room for deeper nesting
      // later.
      --depth;
    }
  }
  return false;
}

std::optional<Json> ParseDocument(std::string_view text, std::string& error) {
  if (NestsDeeperThan(text, kMaxDocumentNesting)) {
    error = "nests deeper than " + std::to_string(kMaxDocumentNesting) + " levels of arrays and objects";
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 3, column 1: ..." without the tag.
    std::string_view what = e.what();
    if (const auto tag = what.find("] ");
        !what.empty() && what.front() == '[' && tag != std::string_view::npos)
      what.remove_prefix(tag + 2);
    error = "is not valid JSON: " + std::string(what);
    return std::nullopt;
  }
}

}  // namespace engine
