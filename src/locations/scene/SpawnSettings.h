#pragma once
// One spawn rule of a location controller or a spawner: how many copies of which template to
// place, how far around the spawner, under which parent, turned and scaled how.
#include <cstdint>
#include <string>

#include "engine/FieldCodec.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

struct SpawnSettings {
  // The object template; only its name is used, as the resource name when `path` is empty.
  std::string Object;
  // The resource name inside the folder `Type`; empty means the name of `Object`.
  std::string path;
  int32_t enemyCountMin = 0;
  int32_t enemyCountMax = 0;  // included
  // Half-width of the square around the spawner in which points are drawn.
  float radius = 0;
  // The scene object that becomes the parent of the copies, and their resource folder.
  std::string Type;
  engine::Ref<engine::GameObject> parent;  // kept with the scene; the spawners do not use it
  float coeffScale = 0;
  bool randomRotate = false;

  // The resource path of its template: Type + "\" + (path, else the name of Object).
  std::string ResourcePath() const { return Type + "\\" + (path.empty() ? Object : path); }
};

// In documents: {"Object": "PineTree", "path": "", "enemyCountMin": 2, "enemyCountMax": 4,
// "radius": 20, "Type": "Resource", "parent": {"ref": ...}, "coeffScale": 0.3,
// "randomRotate": true}; missing members keep the defaults.
template <>
struct engine::FieldCodec<SpawnSettings> {
  static bool Read(const Json& j, SpawnSettings& out, ReferenceResolver& r) {
    return j.is_object() && ReadRecordMember(j, "Object", out.Object, r) &&
           ReadRecordMember(j, "path", out.path, r) &&
           ReadRecordMember(j, "enemyCountMin", out.enemyCountMin, r) &&
           ReadRecordMember(j, "enemyCountMax", out.enemyCountMax, r) &&
           ReadRecordMember(j, "radius", out.radius, r) && ReadRecordMember(j, "Type", out.Type, r) &&
           ReadRecordMember(j, "parent", out.parent, r) &&
           ReadRecordMember(j, "coeffScale", out.coeffScale, r) &&
           ReadRecordMember(j, "randomRotate", out.randomRotate, r);
  }
  static Json Write(const SpawnSettings& s, ReferenceResolver& r) {
    return Json{{"Object", s.Object},
                {"path", s.path},
                {"enemyCountMin", s.enemyCountMin},
                {"enemyCountMax", s.enemyCountMax},
                {"radius", s.radius},
                {"Type", s.Type},
                {"parent", FieldCodec<Ref<GameObject>>::Write(s.parent, r)},
                {"coeffScale", s.coeffScale},
                {"randomRotate", s.randomRotate}};
  }
};
