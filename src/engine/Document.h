#pragma once
// Scene and template documents: JSON descriptions of objects.
//
//   {"objects": [
//     {"id": "door", "name": "Door", "tag": "DoorOpen", "layer": 0, "active": true,
//      "position": [0, 0, 5], "euler": [0, 90, 0], "scale": [1, 1, 1],
//      "components": [{"type": "Door", "enabled": true, "order": 0,
//                      "fields": {"openAngle": 90, "frame": {"ref": "frame"}}}],
//      "children": [{"id": "frame", "name": "Frame"}]},
//     {"id": "pine", "template": "Resource/PineTree", "position": [4, 0, 2], "parent": "door",
//      "overrides": [{"object": "Trunk", "component": "Chopper",
//                     "fields": {"hits": 7, "crown": {"ref": "pine/Crown"}}}]}]}
//
// "rotation" ([x, y, z, w]) may stand instead of "euler". A top-level object may carry
// "priority" (an integer, default 0): lower priorities are created first, and each priority's
// objects have their fields set before the next priority's objects are made, so they may name
// only objects of their own or an earlier priority. References name the
// "id" of any object in the same document, or an object below one by a path of names
// ("pine/Crown"). A template document holds one object under "object".
//
// An entry with "template" places a copy of the template at that resource path. It keeps the
// template's name (no "(Clone)"); its own name, tag, layer, active flag, placement and "kept"
// stand for the copy's root. Each override sets fields of the first component of that type on
// the object at the path below the copy's root ("object"; the root itself when absent), after
// the template's own fields. "parent" (top-level entries only) puts the copy under the object of
// that id, its placement then local to it. Templates may place templates, never themselves.
#include <string>
#include <string_view>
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
  // Null, without a log line, when the reference names nothing known.
  GameObject* Find(const std::string& id) const;

 private:
  Engine& engine_;
  std::unordered_map<std::string, GameObject*> ids_;
};

// Creates the objects of `objects` (an array) under `parent`. The caller holds the lifecycle
// while this runs, so no OnCreate sees half-set fields. Problems are reported as
// "<origin>: <entry>: <reason>" (`origin` names the file or bundle entry) and skipped.
std::vector<GameObject*> LoadObjects(Engine& engine, const Json& objects, GameObject* parent,
                                     std::string_view origin = "document");
// The same for one entry (a template's "object"); `where` names the entry in reports.
GameObject* LoadObject(Engine& engine, const Json& entry, GameObject* parent, std::string_view origin,
                       std::string_view where);
// One object and its children as a document entry; ids are "#<instance id>".
Json ObjectToDocument(const GameObject& object);

}  // namespace engine
