#pragma once
// An animation clip as the game sees it: a name, a length, a loop flag and events that call a
// method by name at a time of the clip.
//
// In documents: {"name": "Attack", "length": 1.2, "loop": false,
//                "events": [{"time": 0.4, "function": "Hit", "int": 1}]}
// An event's argument is the one of "int", "float", "string" or "bool" it holds, if any.
#include <functional>
#include <string>
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/MethodArg.h"

namespace engine {

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  MethodArg parameter;
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<AnimationEvent> events;

  // Calls `visit` for every event passed while the clip's time moves from `from` (included)
  // to `to` (excluded), in time order, counting loops for a looping clip. Stops when `visit`
  // answers false.
  void EventsBetween(float from, float to, const std::function<bool(const AnimationEvent&)>& visit) const;

  // A clip from its document form; false (with the reason) when it is malformed.
  static bool FromJson(const Json& j, AnimationClip& out, std::string& error);
  Json ToJson() const;
};

template <>
struct FieldCodec<AnimationClip> {
  static bool Read(const Json& j, AnimationClip& out, ReferenceResolver&) {
    std::string error;
    return AnimationClip::FromJson(j, out, error);
  }
  static Json Write(const AnimationClip& clip, ReferenceResolver&) { return clip.ToJson(); }
};

}  // namespace engine
