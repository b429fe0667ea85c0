/*
 * Walks UTF-8 text one character at a time with DecodeAt, keeping a byte offset for reading and a
 * UTF-16 unit count for measuring. Length, cuts and conversion share that walk, so they agree on
 * the size of each character, malformed bytes included.
 */
#include "platform/text/Utf16.h"

#include <limits>

#include "platform/text/Utf8.h"

namespace platform::text {
namespace {
std::size_t UnitsOf(char32_t code) { return code >= 0x10000 ? 2 : 1; }
}  // namespace

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = DecodeAt(text, i);
    units += UnitsOf(c.code);
    i += c.bytes;
  }
  return units;
}

std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length) {
  // Saturates where start + length would wrap: start 5 with the largest length ends at the
  // maximum, not at 4.
  const std::size_t end = length > std::numeric_limits<std::size_t>::max() - start
                              ? std::numeric_limits<std::size_t>::max()
                              : start + length;
  std::string out;
  std::size_t unit = 0;
  for (std::size_t i = 0; i < text.size() && unit < end;) {
    const auto c = DecodeAt(text, i);
    const std::size_t units = UnitsOf(c.code);
    // A character is kept only if it lies wholly inside the range. In "a😀b" the emoji takes units
    // 1 and 2, so start 0 with length 2 gives "a", and start 2 gives "b".
    if (unit >= start && unit + units <= end) {
      if (c.valid) {
        out.append(text.substr(i, c.bytes));
      } else {
        AppendUtf8(out, kReplacementCharacter);
      }
    }
    unit += units;
    i += c.bytes;
  }
  return out;
}

std::string Utf16Substring(std::string_view text, std::size_t start) {
  return Utf16Substring(text, start, std::numeric_limits<std::size_t>::max());
}

std::string Utf16Truncate(std::string_view text, std::size_t maxUnits) {
  return Utf16Substring(text, 0, maxUnits);
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input, as a character never has more UTF-16 units than UTF-8 bytes.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = DecodeAt(text, i);
    if (c.code >= 0x10000) {
      // Splits the code into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits give 0xD83D
      // and lower ten bits 0xDE00.
      const char32_t v = c.code - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c.code));
    }
    i += c.bytes;
  }
  return out;
}

}  // namespace platform::text
