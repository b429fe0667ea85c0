#pragma once
// Lengths and cuts counted in UTF-16 code units over UTF-8 text, the unit the game's stored
// formats and limits were defined in. A character outside the Basic Multilingual Plane counts 2;
// cuts never split a character: a bound that falls inside one leaves it out. Malformed bytes
// count as one U+FFFD each and come out as U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

std::size_t Utf16Length(std::string_view text);

// Up to `length` units starting at unit `start`; bounds past the end are clamped.
std::string Utf16Substring(std::string_view text, std::size_t start, std::size_t length);
std::string Utf16Substring(std::string_view text, std::size_t start);

// The longest prefix of at most `maxUnits` units.
std::string Utf16Truncate(std::string_view text, std::size_t maxUnits);
// The text's UTF-16 code units.
std::u16string ToUtf16(std::string_view text);

}  // namespace platform::text
