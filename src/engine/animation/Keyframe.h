#pragma once
// One key of an animation curve: a value at a time, with the slopes the curve has arriving at
// the key and leaving it.
namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

}  // namespace engine
