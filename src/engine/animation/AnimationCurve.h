#pragma once
// A curve of keys over time, evaluated as cubic Hermite segments between neighbouring keys
// (the leaving key's out-tangent and the arriving key's in-tangent). Before the first key and
// after the last the wrap modes decide: hold the end value, repeat the keyed span, or run it
// back and forth. No keys evaluate to 0; one key to its value.
//
// In documents: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...],
//                "preWrapMode": "Clamp", "postWrapMode": "Loop"}
// Tangents and wrap modes are optional (0 and "Clamp"); keys are sorted by time when read.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/animation/Keyframe.h"

namespace engine {

enum class WrapMode : int32_t { Clamp = 0, Loop = 1, PingPong = 2 };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line between two keys.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An ease in and out between two keys (flat tangents).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return keys_; }
  void Keys(std::vector<Keyframe> keys);
  // Inserts in time order; the index of the new key.
  int32_t AddKey(const Keyframe& key);
  int32_t AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  // Out of range is ignored.
  void RemoveKey(int32_t index);
  int32_t Length() const { return static_cast<int32_t>(keys_.size()); }

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  // A curve from its document form; false (with the reason) when it is malformed.
  static bool FromJson(const Json& j, AnimationCurve& out, std::string& error);
  Json ToJson() const;

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  // The time brought into the keyed span by the wrap mode for its side.
  float Wrapped(float time) const;

  std::vector<Keyframe> keys_;
};

template <>
struct FieldCodec<AnimationCurve> {
  static bool Read(const Json& j, AnimationCurve& out, ReferenceResolver&) {
    std::string error;
    return AnimationCurve::FromJson(j, out, error);
  }
  static Json Write(const AnimationCurve& curve, ReferenceResolver&) { return curve.ToJson(); }
};

}  // namespace engine
