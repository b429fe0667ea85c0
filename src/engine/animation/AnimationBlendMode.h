#pragma once
// How a legacy clip mixes with the clips of lower layers.
#include <cstdint>

namespace engine {

enum class AnimationBlendMode : int32_t { Blend = 0, Additive = 1 };

}  // namespace engine
