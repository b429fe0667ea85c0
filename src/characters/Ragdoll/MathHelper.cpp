/*
 * Turns vectors into the ragdoll description's text and back. Values come out rounded to four
 * significant digits, so 0.98768 is written and read back as 0.9877.
 */
#include "characters/Ragdoll/MathHelper.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/culture/FloatText.h"

namespace Ragdoll {

// Components past the third are ignored, and "inf" or "nan" leaves its component at 0.
glm::vec3 MathHelper::FromString(std::string_view value) {
  std::string compact;
  for (char c : value) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '(' || c == ')') continue;
    compact += c;
  }
  // Starting with one part means a text without commas still gives one component.
  std::vector<std::string> parts(1);
  for (char c : compact) {
    if (c == ',') parts.emplace_back();
    else parts.back() += c;
  }
  glm::vec3 result{0};
  for (int i = 0; i < 3 && i < static_cast<int>(parts.size()); ++i) {
    if (auto number = platform::culture::ParseFloat(parts[i])) {
      if (std::isfinite(*number)) result[i] = *number;
    }
  }
  return result;
}

std::string MathHelper::FormatG4(float value) {
  // printf's own "%G" would write these as "NAN" and "INF".
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0f) return std::signbit(value) ? "-0" : "0";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4G", static_cast<double>(value));
  std::string text = buffer;
  // C writes "1.235E+04" / "1E-05" already, but with at least two exponent digits of its own.
  const auto e = text.find('E');
  if (e != std::string::npos) {
    // Skips the E and the sign, then cuts leading zeros down to two digits: "E+004" becomes
    // "E+04".
    std::string exponent = text.substr(e + 2);
    while (exponent.size() > 2 && exponent[0] == '0') exponent.erase(0, 1);
    text = text.substr(0, e + 2) + exponent;
  }
  return text;
}

std::string MathHelper::ToString(const glm::vec3& value) {
  return "(" + FormatG4(value.x) + ", " + FormatG4(value.y) + ", " + FormatG4(value.z) + ")";
}

}  // namespace Ragdoll
