/*
 * Writes and reads truth values as words; the reader trims and then compares the whole remaining
 * text, so "1" or "yes" gives nothing.
 */
#include "platform/culture/BoolText.h"

#include <algorithm>
#include <cctype>

#include "platform/culture/TextTrim.h"

namespace platform::culture {
namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // The casts matter because tolower is undefined for negative char values other than EOF.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}
}  // namespace

std::string FormatBool(bool value) { return value ? "True" : "False"; }

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (SameIgnoringCase(text, "true")) return true;
  if (SameIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

}  // namespace platform::culture
