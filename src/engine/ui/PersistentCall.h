#pragma once
// A call wired in a scene: a method by name on a target object, with a fixed argument or the
// event's own. In documents:
//   {"target": {"ref": "door"}, "component": "Door", "method": "Open", "argument": 2}
// "component" is optional (without it every component of the target with that method is
// called); "argument" is a number, text or bool; "dynamic": true passes the event's value.
// "component": "GameObject" with "method": "SetActive" and a bool shows or hides the target.
#include <string>

#include "engine/FieldCodec.h"
#include "engine/MethodArg.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

struct PersistentCall {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  MethodArg argument;
  bool dynamic = false;

  // False (and a log line) when the target is gone or nothing took the call.
  bool Invoke(const MethodArg& eventValue) const;
};

template <>
struct FieldCodec<PersistentCall> {
  static bool Read(const Json& j, PersistentCall& out, ReferenceResolver& r);
  static Json Write(const PersistentCall& call, ReferenceResolver& r);
};

}  // namespace engine
