#pragma once
// One attack of a kit character: its clip, the clip's name in clip-list mode, the hit moment
// (normalized time of the state in state-machine mode, clip seconds in clip-list mode) and the
// clip's blend mode.
#include <string>
#include <tuple>

#include "engine/RecordCodec.h"
#include "engine/animation/AnimationBlendMode.h"

struct AttackAnimation {
  std::string Motion;  // a clip name, or empty
  std::string AttackName;
  float AttackTime = 0;
  engine::AnimationBlendMode BlendMode = engine::AnimationBlendMode::Blend;

  static constexpr auto Members() {
    return std::tuple{engine::Member("Motion", &AttackAnimation::Motion),
                      engine::Member("AttackName", &AttackAnimation::AttackName),
                      engine::Member("AttackTime", &AttackAnimation::AttackTime),
                      engine::Member("BlendMode", &AttackAnimation::BlendMode)};
  }
};
