/*
 * Decodes and encodes single UTF-8 characters and builds validation and repair on top. DecodeAt
 * reports the bytes it consumed, at least one even for malformed input, so loops that advance by
 * that amount always end.
 */
#include "platform/text/Utf8.h"

#include <cstdint>

namespace platform::text {

// The offset must be inside the text, since the lead byte is read unchecked. For E2 82 AC the code
// grows from 0x2 to 0x82 to 0x20AC.
DecodedCharacter DecodeAt(std::string_view text, std::size_t offset) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[offset + i]); };
  // Malformed input consumes one byte, so decoding resumes at the next: E2 82 41 gives two
  // replacements and then "A".
  const DecodedCharacter bad{kReplacementCharacter, 1, false};
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};

  std::size_t length = 0;
  char32_t code = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  } else {
    // A stray continuation byte, or a lead of 0xF8 and above.
    return bad;
  }
  if (offset + length > text.size()) return bad;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return bad;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Below the minimum means an overlong form, such as C0 80 for U+0000. Surrogates and codes past
  // U+10FFFF are rejected too.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return bad;
  return {code, length, true};
}

// The code is not checked, so it must be a valid character. U+FFFD takes the three-byte branch and
// becomes EF BF BD.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = DecodeAt(text, i);
    if (!c.valid) return false;
    i += c.bytes;
  }
  return true;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  // Only a starting size: each bad byte becomes three, so the string may still grow.
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size();) {
    const auto c = DecodeAt(text, i);
    if (c.valid) {
      out.append(text.substr(i, c.bytes));
    } else {
      AppendUtf8(out, kReplacementCharacter);
    }
    i += c.bytes;
  }
  return out;
}

}  // namespace platform::text
