/*
 * Turns floats into text in two forms and reads both back. One form rounds to seven significant
 * digits, the other starts from the shortest digits that identify the float. Each settles NaN and
 * the infinities first, then zero, and shares one rewriter for exponents; the two spell infinity
 * differently, and the reader knows both spellings.
 */
#include "platform/culture/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include "platform/culture/TextTrim.h"

namespace platform::culture {
namespace {

// Rewrites C's exponent ("1e+07", "1e-05") as "1E+07" / "1E-05".
std::string WithDotNetExponent(std::string text) {
  const auto e = text.find_first_of("eE");
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  std::string exponent = text.substr(e + 1);
  char sign = '+';
  if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
    sign = exponent[0];
    exponent.erase(0, 1);
  }
  while (exponent.size() > 2 && exponent[0] == '0') exponent.erase(0, 1);
  while (exponent.size() < 2) exponent.insert(0, "0");
  return mantissa + "E" + sign + exponent;
}

std::optional<std::string_view> NonFinite(float value, bool xml) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) {
    if (xml) return value > 0 ? "INF" : "-INF";
    return value > 0 ? "Infinity" : "-Infinity";
  }
  return std::nullopt;
}

}  // namespace

std::string FormatFloat(float value) {
  if (auto text = NonFinite(value, false)) return std::string(*text);
  // Negative zero equals 0.0f as well, so it loses its sign here, unlike in the round-trip form.
  if (value == 0.0f) return "0";
  char buffer[32];
  // Seven digits can lose precision: 16777216 becomes "1.677722E+07".
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return WithDotNetExponent(buffer);
}

std::string FormatFloatRoundTrip(float value) {
  if (auto text = NonFinite(value, true)) return std::string(*text);
  if (value == 0.0f) return std::signbit(value) ? "-0" : "0";
  // Shortest digits first, then placed like the general form so small exponents stay plain.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string scientific(buffer, result.ptr);
  const auto e = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(e + 1));
  // The exponent picks the layout: 0.0001 has exponent -4 and stays plain, while 0.00001 becomes
  // "1E-05".
  if (exponent < -4 || exponent >= 15) return WithDotNetExponent(scientific);
  result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::optional<float> ParseFloat(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (text == "Infinity" || text == "INF" || text == "\u221E") return negative ? -kInfinity : kInfinity;
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  // from_chars accepts a minus of its own, so without this check "+-5" would be read as a number.
  if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;

  std::string digits(text);
  // A single comma without a dot is a decimal point: "1,5" gives 1.5 and "1,234" gives 1.234.
  // "1,234.5" and "1,2,3" keep their commas and fail below.
  if (digits.find('.') == std::string::npos) {
    const auto comma = digits.find(',');
    if (comma != std::string::npos && digits.find(',', comma + 1) == std::string::npos) digits[comma] = '.';
  }
  double parsed = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
  // from_chars stops at the first character it cannot use, so the end must be compared to refuse
  // "1.5x".
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  if (std::abs(parsed) > static_cast<double>(std::numeric_limits<float>::max())) {
    // Beyond float's range only when it does not round back down to the largest float.
    const float narrowed = static_cast<float>(parsed);
    if (std::isinf(narrowed)) return std::nullopt;
  }
  const float value = static_cast<float>(parsed);
  // Applying the sign last lets "-0" come back as negative zero.
  return negative ? -value : value;
}

}  // namespace platform::culture
