#pragma once
// Layer masks: bit n selects layer n (0..31).
#include <cstdint>

namespace engine {

struct LayerMask {
  static constexpr uint32_t kAll = 0xFFFFFFFFu;
  static constexpr int32_t kIgnoreRaycastLayer = 2;
  // What a ray cast hits when the caller names no mask: every layer but "Ignore Raycast".
  static constexpr uint32_t kDefaultRaycast = ~(1u << kIgnoreRaycastLayer);

  // The bit of `layer`; layers outside 0..31 select nothing.
  static constexpr uint32_t Of(int32_t layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
  static constexpr bool Contains(uint32_t mask, int32_t layer) { return (mask & Of(layer)) != 0; }
};

}  // namespace engine
