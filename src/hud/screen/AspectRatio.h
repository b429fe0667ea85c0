#pragma once
// Reduces a pixel size to a small whole-number ratio (v, n): n is the first whole number from 1
// for which (x / y) x n, in single precision, rounded to two decimals equals itself rounded to a
// whole number (halves to even); v is that product rounded to two decimals. Callers pass the
// display's (rendering height, rendering width), so n / v is the width-to-height ratio.
#include <cstdint>
#include <glm/glm.hpp>

class AspectRatio {
 public:
  // Every positive size ends within this many steps.
  static constexpr int32_t kMaxSteps = 200;
  // What a size that is not positive (no display yet) is taken as.
  static constexpr glm::vec2 kFallback{9, 16};

  static glm::vec2 GetAspectRatio(int32_t x, int32_t y, bool debug = false);
  static glm::vec2 GetAspectRatio(const glm::vec2& size, bool debug = false);
};
