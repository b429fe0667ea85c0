#pragma once
// Scene and template documents: JSON descriptions of objects.
//
//   {"objects": [
//     {"id": "door", "name": "Door", "tag": "DoorOpen", "layer": 0, "active": true,
//      "position": [0, 0, 5], "euler": [0, 90, 0], "scale": [1, 1, 1],
//      "components": [{"type": "Door", "enabled": true, "order": 0,
//                      "fields": {"openAngle": 90, "frame": {"ref": "frame"}}}],
//      "children": [{"id": "frame", "name": "Frame"}]}]}
//
// "rotation" ([x, y, z, w]) may stand instead of "euler". A top-level object may carry
// "priority" (an integer, default 0): lower priorities are created first. References name the "id" of any
// object in the same document. A template document holds one object under "object".
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/Json.h"

namespace engine {

class Engine;
class GameObject;

class DocumentResolver : public ReferenceResolver {
 public:
  explicit DocumentResolver(Engine& engine) : engine_(engine) {}
  GameObject* Resolve(const Json& reference) override;
  Json Encode(const GameObject* object) override;
  void Bind(const std::string& id, GameObject* object) { ids_[id] = object; }

 private:
  Engine& engine_;
  std::unordered_map<std::string, GameObject*> ids_;
};

// Creates the objects of `objects` (an array) under `parent`. The caller holds the lifecycle
// while this runs, so no OnCreate sees half-set fields. Problems are reported and skipped.
std::vector<GameObject*> LoadObjects(Engine& engine, const Json& objects, GameObject* parent);
// One object and its children as a document entry; ids are "#<instance id>".
Json ObjectToDocument(const GameObject& object);

}  // namespace engine
