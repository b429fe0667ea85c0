#pragma once
// A place from which the player works on a world object: where it stands, and what it faces
// (none: the object point). In documents: {"InteractionPosition": {"ref": ...},
// "LookAtPoint": {"ref": ...}}, either member may be missing or null.
#include "engine/FieldCodec.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

struct InteractionPoint {
  engine::Ref<engine::GameObject> InteractionPosition;
  engine::Ref<engine::GameObject> LookAtPoint;
};

template <>
struct engine::FieldCodec<InteractionPoint> {
  static bool Read(const Json& j, InteractionPoint& out, ReferenceResolver& r) {
    return j.is_object() && ReadRecordMember(j, "InteractionPosition", out.InteractionPosition, r) &&
           ReadRecordMember(j, "LookAtPoint", out.LookAtPoint, r);
  }
  static Json Write(const InteractionPoint& point, ReferenceResolver& r) {
    return Json{{"InteractionPosition", FieldCodec<Ref<GameObject>>::Write(point.InteractionPosition, r)},
                {"LookAtPoint", FieldCodec<Ref<GameObject>>::Write(point.LookAtPoint, r)}};
  }
};
