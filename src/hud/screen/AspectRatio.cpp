/*
 * Searches for the smallest multiplier that brings the ratio of two sizes close to a whole number,
 * and can report the result to the log.
 */
#include "hud/screen/AspectRatio.h"

#include <cmath>
#include <string>

#include "engine/Diagnostics.h"

namespace {

// Nearest, halves to even (the floating-point environment's default rounding).
float RoundEven(float value) { return std::nearbyint(value); }
float RoundTwoDecimals(float value) { return std::nearbyint(value * 100.0f) / 100.0f; }

// Cuts the trailing zeros of std::to_string's six decimals: "1.500000" becomes "1.5" and
// "1080.000000" becomes "1080".
std::string Number(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

glm::vec2 AspectRatio::GetAspectRatio(const glm::vec2& size, bool debug) {
  // Written as negations so that NaN is caught as well.
  if (!(size.x > 0) || !(size.y > 0)) return kFallback;
  const float ratio = size.x / size.y;
  float product = ratio;
  int32_t n = 1;
  // For 1080 by 1920 the ratio is 0.5625; the first match is n = 16 with product 9, giving (9,
  // 16).
  for (; n <= kMaxSteps; ++n) {
    product = ratio * static_cast<float>(n);
    if (RoundTwoDecimals(product) == RoundEven(product)) break;
  }
  if (n > kMaxSteps) n = kMaxSteps;
  const glm::vec2 result{RoundTwoDecimals(product), static_cast<float>(n)};
  if (debug) {
    engine::Report(engine::LogLevel::Info, "Aspect ratio is " + Number(ratio * static_cast<float>(n)) + ":" +
                                               std::to_string(n) + " (Resolution: " + Number(size.x) + "x" +
                                               Number(size.y) + ")");
  }
  return result;
}

glm::vec2 AspectRatio::GetAspectRatio(int32_t x, int32_t y, bool debug) {
  return GetAspectRatio(glm::vec2(static_cast<float>(x), static_cast<float>(y)), debug);
}
