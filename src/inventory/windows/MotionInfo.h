#pragma once
// An animation clip with how a window or trigger plays it.
#include <memory>

#include "engine/animation/AnimationClip.h"

namespace Velkin::General {

struct MotionInfo {
  std::shared_ptr<const engine::AnimationClip> motion;
  float speed = 1;
  bool crossFade = false;
  float crossFadeSpeed = 0.3f;
};

}  // namespace Velkin::General

namespace engine {

// In documents: {"motion": <clip>, "speed": 1, "crossFade": false, "crossFadeSpeed": 0.3}.
template <>
struct FieldCodec<Velkin::General::MotionInfo> {
  static bool Read(const Json& j, Velkin::General::MotionInfo& out, ReferenceResolver& r) {
    if (!j.is_object()) return false;
    Velkin::General::MotionInfo info;
    if (j.contains("motion") && !j["motion"].is_null()) {
      AnimationClip clip;
      if (!FieldCodec<AnimationClip>::Read(j["motion"], clip, r)) return false;
      info.motion = std::make_shared<const AnimationClip>(std::move(clip));
    }
    info.speed = j.value("speed", info.speed);
    info.crossFade = j.value("crossFade", info.crossFade);
    info.crossFadeSpeed = j.value("crossFadeSpeed", info.crossFadeSpeed);
    out = std::move(info);
    return true;
  }
  static Json Write(const Velkin::General::MotionInfo& info, ReferenceResolver& r) {
    return Json{{"motion", info.motion ? FieldCodec<AnimationClip>::Write(*info.motion, r) : Json(nullptr)},
                {"speed", info.speed},
                {"crossFade", info.crossFade},
                {"crossFadeSpeed", info.crossFadeSpeed}};
  }
};

}  // namespace engine
