/*
 * Sizes a zero-filled grid from clamped dimensions and tests whether some cell lies strictly above
 * a density, which is false when empty.
 */
#include "engine/terrain/DetailMap.h"

#include <algorithm>

namespace engine {

DetailMap::DetailMap(int32_t width, int32_t height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

bool DetailMap::AnyAbove(int32_t density) const {
  return std::any_of(cells_.begin(), cells_.end(), [density](int32_t d) { return d > density; });
}

}  // namespace engine
