#pragma once
// UTF-8 decoding shared by the text helpers. Malformed bytes (stray continuation bytes, overlong
// forms, surrogates, truncated sequences) decode one byte at a time as U+FFFD, so stored or
// downloaded text never stops a reader.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct DecodedCharacter {
  char32_t code;      // U+FFFD for a malformed byte
  std::size_t bytes;  // bytes consumed, at least 1
  bool valid;
};

// Decodes the character starting at `offset` (which must be below text.size()).
DecodedCharacter DecodeAt(std::string_view text, std::size_t offset);

void AppendUtf8(std::string& out, char32_t code);

bool IsValidUtf8(std::string_view text);

// The text with every malformed byte replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

}  // namespace platform::text
