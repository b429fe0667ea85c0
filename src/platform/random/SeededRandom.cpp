/*
 * Both kinds of draw advance the same engine, so results depend on the order of calls as well as
 * the seed.
 */
#include "platform/random/SeededRandom.h"

#include <algorithm>
#include <limits>

namespace platform {

SeededRandom::SeededRandom(std::uint32_t seed) : engine_(seed) {}

float SeededRandom::Range(float min, float max) {
  // A 32-bit draw over its largest value reaches both 0 and 1 exactly.
  const double unit =
      static_cast<double>(engine_()) / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
  const float value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
  // Rounding to float may step past a bound; ordering the bounds also allows min > max.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

std::int32_t SeededRandom::Range(std::int32_t min, std::int32_t max) {
  if (max <= min) return min;
  // Widened because the span can exceed int32. For -2 to 3 the span is 5, the draw 0 to 4, the
  // result -2 to 2.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  std::uniform_int_distribution<std::uint32_t> draw(0, span - 1);
  return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + draw(engine_));
}

}  // namespace platform
