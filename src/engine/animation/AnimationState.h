#pragma once
// How one clip of a legacy clip player plays: its speed, layer, time and blend mode, and whether
// it plays now.
#include <cstdint>
#include <string>

#include "engine/animation/AnimationBlendMode.h"

namespace engine {

struct AnimationState {
  std::string name;
  float length = 1;
  float speed = 1;
  int32_t layer = 0;
  float time = 0;  // seconds into the clip
  AnimationBlendMode blendMode = AnimationBlendMode::Blend;
  bool enabled = false;  // playing

  float NormalizedTime() const { return length > 0 ? time / length : 0; }
  void NormalizedTime(float t) { time = t * length; }
};

}  // namespace engine
