/*
 * Turns integers into decimal text and back without regard to locale; both parsers share one
 * template, so they differ only in the range they accept.
 */
#include "platform/culture/IntegerText.h"

#include <charconv>
#include <system_error>

#include "platform/culture/TextTrim.h"

namespace platform::culture {
namespace {
template <class Int>
std::optional<Int> ParseDecimal(std::string_view text) {
  text = Trim(text);
  // from_chars takes a leading minus but no plus, so the plus is dropped here; the second test
  // keeps "+-5" from reading as -5.
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  Int value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses leftovers: "12a" stops after "12" and gives nothing.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

std::string FormatInt(std::int64_t value) { return std::to_string(value); }

std::string FormatInt(std::int64_t value, int minDigits) {
  std::string digits = std::to_string(value);
  const bool negative = value < 0;
  // The sign is no digit: -5 with minDigits 2 has length 1, so one zero goes in at index 1, giving
  // "-05".
  const auto length = static_cast<int>(digits.size()) - (negative ? 1 : 0);
  if (length < minDigits) digits.insert(negative ? 1 : 0, static_cast<size_t>(minDigits - length), '0');
  return digits;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseDecimal<std::int32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseDecimal<std::int64_t>(text); }

}  // namespace platform::culture
