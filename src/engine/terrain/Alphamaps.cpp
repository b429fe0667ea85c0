/*
 * Builds a zero-filled grid whose cell count comes from the clamped sizes, which are declared and
 * therefore initialised before weights_.
 */
#include "engine/terrain/Alphamaps.h"

#include <algorithm>

namespace engine {

Alphamaps::Alphamaps(int32_t width, int32_t height, int32_t layers)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      layers_(std::max(0, layers)),
      weights_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(layers_),
               0.0f) {}

}  // namespace engine
