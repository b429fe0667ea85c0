/*
 * Builds objects from JSON entries and writes living objects back to the same form. Loading takes
 * two passes: the loader first creates objects and components and binds their ids, then sets
 * parents and fields, which may refer to objects created after them. DocumentResolver turns ids
 * into objects and is shared by both passes. LoadObjects repeats the two passes for each priority
 * group, while LoadObject runs them once for a single entry. Damaged parts are reported and
 * skipped, and the rest still loads.
 */
#include "engine/Document.h"

#include <algorithm>
#include <charconv>

#include "engine/Diagnostics.h"
#include "engine/DocumentPlaces.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"

namespace engine {
namespace {

// A member of the wanted kind, or the fallback: documents are data and may be damaged.
std::string StringMember(const Json& object, const char* name, const std::string& fallback) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}
bool BoolMember(const Json& object, const char* name, bool fallback) {
  auto it = object.find(name);
  return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Three numbers within float's range; anything else leaves the placement as it was.
bool ReadVector(const Json& j, glm::vec3& out) {
  // A vector holds no object references, so the codec gets a resolver with nothing to look up.
  NoReferences none;
  return FieldCodec<glm::vec3>::Read(j, out, none);
}

using Places = DocumentPlaces;
using PlaceId = Places::Id;

// Fields wait until every object of the document exists, so references can point anywhere.
struct PendingFields {
  Component* component;
  // Points into the caller's document instead of copying it, so that JSON must stay unchanged
  // until Finish has run.
  const Json* fields;
  PlaceId where;          // of the override, for its errors
  bool override = false;  // a template instance's: a field it names must exist
};

// A template copy's request for another parent, kept as text because the named object may not
// exist yet.
struct PendingParent {
  GameObject* object;
  std::string parent;
  PlaceId where;
};

// Holds the state of one load. Entry creates and queues, Finish works off the queues; ids bound on
// the way stay known for the loader's whole life.
class Loader {
 public:
  Loader(Engine& engine, std::string_view origin, std::string_view root = {})
      : engine_(engine), origin_(origin), resolver_(engine), places_(std::string(root)) {}

  PlaceId Place(PlaceId parent, const char* member, size_t index) {
    return places_.Add(parent, member, index);
  }

  GameObject* Entry(const Json& entry, GameObject* parent, PlaceId where, bool topLevel) {
    // A null result means this entry made no object; its siblings are still loaded.
    if (!entry.is_object()) {
      Warn(where, "an object entry is not a JSON object");
      return nullptr;
    }
    // A template entry takes its own route, where "components" and "children" are not read:
    // changes to the copy go through "overrides".
    if (auto t = entry.find("template"); t != entry.end())
      return Instance(entry, *t, parent, where, topLevel);
    GameObject* o = engine_.CreateObject(StringMember(entry, "name", "GameObject"), parent);
    // The id is bound before the components and children are read, but references are looked up
    // later, in Finish.
    Common(*o, entry);
    Components(*o, entry, where);
    if (auto children = entry.find("children"); children != entry.end() && children->is_array()) {
      for (size_t i = 0; i < children->size(); ++i)
        Entry((*children)[i], o, Place(where, "children", i), false);
    }
    // Set last, so that children of an inactive object are created the same way.
    Activity(*o, entry);
    return o;
  }

  // Parents first: a field may name an object by a path through its new parent.
  void Finish() {
    // Both lists are emptied at the end so that Finish can run again for the next group without
    // repeating work. The resolver is left alone, which lets later groups name objects of earlier
    // ones.
    for (const auto& p : parents_) Reparent(p);
    for (const auto& p : pending_) SetFields(p);
    parents_.clear();
    pending_.clear();
  }

 private:
  GameObject* Instance(const Json& entry, const Json& path, GameObject* parent, PlaceId where,
                       bool topLevel) {
    if (!path.is_string() || path.get_ref<const std::string&>().empty()) {
      Error(where, "\"template\" must name a resource path");
      return nullptr;
    }
    const std::string name = path.get<std::string>();
    std::string error;
    bool placesItself = false;
    // The copy arrives complete, so what follows changes it on top of the template's own settings.
    GameObject* root = engine_.Templates().Place(name, parent, error, &placesItself);
    if (root == nullptr) {
      // A cycle of templates is a fault of the content the player must hear of, like a file
      // that does not parse; the document's other objects still load.
      if (placesItself) ContentError(where, error);
      else Error(where, error);
      return nullptr;
    }
    if (auto n = entry.find("name"); n != entry.end() && n->is_string()) root->Name(n->get<std::string>());
    Common(*root, entry);
    // The parent may stand later in the document, so it is only noted here. It must belong to the
    // same priority group or an earlier one, since Finish looks it up before the next group is
    // created.
    if (auto p = entry.find("parent"); p != entry.end()) {
      if (!topLevel) Error(where, "\"parent\" belongs on top-level objects only");
      else if (!p->is_string()) Error(where, "\"parent\" must name an id");
      else parents_.push_back({root, p->get<std::string>(), where});
    }
    if (auto overrides = entry.find("overrides"); overrides != entry.end()) {
      if (!overrides->is_array()) Error(where, "\"overrides\" must be an array");
      else
        for (size_t i = 0; i < overrides->size(); ++i)
          Override(*root, name, (*overrides)[i], Place(where, "overrides", i));
    }
    // The active state is set here, before the queued overrides are applied in Finish.
    Activity(*root, entry);
    return root;
  }

  // Finds the object, then the component, and queues the fields. A failure at either step drops
  // this one override and leaves the others in force.
  void Override(GameObject& root, const std::string& templatePath, const Json& o, PlaceId where) {
    if (!o.is_object()) {
      Error(where, "an override must be a JSON object");
      return;
    }
    GameObject* target = &root;
    if (auto path = o.find("object"); path != o.end()) {
      if (!path->is_string()) {
        Error(where, "\"object\" must be a path of names");
        return;
      }
      const std::string& text = path->get_ref<const std::string&>();
      // An empty path means the copy's root, the same as leaving "object" out.
      target = text.empty() ? &root : root.FindChild(text);
      if (target == nullptr) {
        Error(where, "the template '" + templatePath + "' has no object '" + text + "'");
        return;
      }
    }
    const std::string type_name = StringMember(o, "component", "");
    const TypeInfo* type = TypeRegistry::Global().Find(type_name);
    if (type == nullptr) {
      Error(where, "unknown component type '" + type_name + "'");
      return;
    }
    Component* component = nullptr;
    // Takes the first living component of exactly this type. A component of a derived type does
    // not match, and a second one of the same type on the object cannot be addressed.
    for (const auto& c : target->AllComponents()) {
      if (c->IsAlive() && &c->Type() == type) {
        component = c.get();
        break;
      }
    }
    if (component == nullptr) {
      Error(where, "'" + target->Name() + "' of the template '" + templatePath + "' has no " + type_name);
      return;
    }
    auto fields = o.find("fields");
    if (fields == o.end() || !fields->is_object()) {
      Error(where, "\"fields\" must be a JSON object");
      return;
    }
    pending_.push_back({component, &*fields, where, true});
  }

  // What plain objects and template copies share.
  void Common(GameObject& o, const Json& entry) {
    // Binding the id of a template copy also opens its inside to references of the form
    // "<id>/<path>".
    if (auto id = entry.find("id"); id != entry.end() && id->is_string())
      resolver_.Bind(id->get<std::string>(), &o);
    if (auto tag = entry.find("tag"); tag != entry.end() && tag->is_string()) o.Tag(tag->get<std::string>());
    if (auto layer = entry.find("layer"); layer != entry.end() && layer->is_number_integer())
      o.Layer(layer->get<int32_t>());
    // Each placement member is applied only if it reads well. A missing or damaged one leaves the
    // value the object already has, which for a template copy is the template's.
    glm::vec3 v;
    if (auto p = entry.find("position"); p != entry.end() && ReadVector(*p, v))
      o.transform().LocalPosition(v);
    if (auto e = entry.find("euler"); e != entry.end() && ReadVector(*e, v))
      o.transform().LocalEulerAngles(v);
    // Read after "euler", so when an entry has both, the rotation is applied last.
    if (auto r = entry.find("rotation"); r != entry.end()) {
      glm::quat q;
      if (FieldCodec<glm::quat>::Read(*r, q, resolver_)) o.transform().LocalRotation(q);
    }
    if (auto s = entry.find("scale"); s != entry.end() && ReadVector(*s, v)) o.transform().LocalScale(v);
    if (BoolMember(entry, "kept", false)) engine_.KeepAcrossScenes(o);
  }

  static void Activity(GameObject& o, const Json& entry) {
    // Without a boolean "active" the object keeps its state, so a template copy stays as its
    // template set it.
    if (auto active = entry.find("active"); active != entry.end() && active->is_boolean())
      o.SetActive(active->get<bool>());
  }

  void Components(GameObject& o, const Json& entry, PlaceId where) {
    auto comps = entry.find("components");
    if (comps == entry.end() || !comps->is_array()) return;
    // An unknown type costs one warning and that one component. Enabled and order are set at once,
    // since they name no other object; only the fields wait for Finish.
    for (size_t i = 0; i < comps->size(); ++i) {
      const Json& c = (*comps)[i];
      std::string type_name = c.is_object() ? StringMember(c, "type", "") : std::string();
      const TypeInfo* type = TypeRegistry::Global().Find(type_name);
      if (type == nullptr) {
        // The index is the position in the JSON array, so it still points at the right entry after
        // others were skipped.
        Warn(Place(where, "components", i),
             "unknown component type '" + type_name + "' on '" + o.Name() + "'");
        continue;
      }
      Component* component = o.AddComponent(*type);
      if (component == nullptr) continue;
      if (auto enabled = c.find("enabled"); enabled != c.end() && enabled->is_boolean())
        component->Enabled(enabled->get<bool>());
      if (auto order = c.find("order"); order != c.end() && order->is_number_integer())
        component->ExecutionOrder(order->get<int>());
      if (auto fields = c.find("fields"); fields != c.end() && fields->is_object())
        pending_.push_back({component, &*fields, Place(where, "components", i), false});
    }
  }

  void Reparent(const PendingParent& p) {
    // Runs after all objects of the group exist, and may itself use an "<id>/<path>" into another
    // copy.
    GameObject* parent = resolver_.Find(p.parent);
    if (parent == nullptr) {
      Error(p.where, "\"parent\" names no object: '" + p.parent + "'");
      return;
    }
    // Hanging an object below itself or its own descendant would close the hierarchy into a loop,
    // so the copy stays where it was placed.
    if (parent == p.object || parent->IsChildOf(*p.object)) {
      Error(p.where, "\"parent\" '" + p.parent + "' lies inside the copy itself");
      return;
    }
    p.object->SetParent(parent, false);
  }

  void SetFields(const PendingFields& p) {
    const TypeDescription& description = p.component->Type().description;
    const std::string& type = p.component->Type().name;
    // Goes through the names in the document, not the fields of the type, so a field the document
    // leaves out keeps its value. One bad field does not stop those after it.
    for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
      const FieldInfo* field = description.FindField(it.key());
      if (field == nullptr) {
        // An override that misses its field is an error, because it was written for a known
        // template; on a plain component the same slip is a warning.
        Report(p.override ? LogLevel::Error : LogLevel::Warning,
               Line(p.where, type + " has no field '" + it.key() + "'"));
        continue;
      }
      if (field->read(*p.component, it.value(), resolver_)) continue;
      // Only a number in a count field gets this treatment. A string in the same field is an
      // ordinary bad value and takes the branch below.
      if (field->count && it.value().is_number()) {
        // A size past the cap would have the game build that many things: the player hears of
        // the file, as of one that does not parse.
        ContentError(p.where, type + "." + it.key() + " is " + it.value().dump() +
                                  ", not a count from 0 to " + std::to_string(kMaxCount));
      } else {
        Report(p.override ? LogLevel::Error : LogLevel::Warning,
               Line(p.where, "bad value for " + type + "." + it.key()));
      }
    }
  }

  std::string Line(PlaceId where, const std::string& what) const {
    // With origin "a", place "b" and message "c" the line reads "a: b: c"; an empty place gives
    // "a: c".
    const std::string place = places_.Text(where);
    return origin_ + ": " + (place.empty() ? "" : place + ": ") + what;
  }
  void Error(PlaceId where, const std::string& what) const { Report(LogLevel::Error, Line(where, what)); }
  // "content file <origin> at <entry>: <reason>", for the player to hear of.
  void ContentError(PlaceId where, const std::string& what) const {
    const std::string place = places_.Text(where);
    ReportContentError(origin_, (place.empty() ? "" : "at " + place + ": ") + what);
  }
  void Warn(PlaceId where, const std::string& what) const { Report(LogLevel::Warning, Line(where, what)); }

  Engine& engine_;
  std::string origin_;
  DocumentResolver resolver_;
  Places places_;
  std::vector<PendingFields> pending_;
  std::vector<PendingParent> parents_;
};

}  // namespace

GameObject* DocumentResolver::Find(const std::string& id) const {
  // The whole text is tried first, so an id that itself contains a slash is still found.
  if (auto it = ids_.find(id); it != ids_.end()) return it->second;
  // "<id>/<path>": an object below an object of this document, a template's copy included.
  const size_t slash = id.find('/');
  // Both sides of the slash must have text: "/door" and "shelf/" name nothing.
  if (slash == std::string::npos || slash == 0 || slash + 1 == id.size()) return nullptr;
  auto it = ids_.find(id.substr(0, slash));
  // Only the first slash splits: "shelf/left/door" looks up "shelf" and asks it for the child
  // "left/door".
  return it == ids_.end() ? nullptr : it->second->FindChild(std::string_view(id).substr(slash + 1));
}

GameObject* DocumentResolver::Resolve(const Json& reference) {
  // A JSON null, which Encode writes for no object, ends here without a warning.
  if (!reference.is_string()) return nullptr;
  const std::string& id = reference.get_ref<const std::string&>();
  // Ids of this document come before instance ids. ObjectToDocument writes ids such as "#12", so
  // when its output is loaded while object 12 still lives, references among the loaded objects
  // reach the new copies and not the old object.
  if (GameObject* found = Find(id)) return found;
  if (!id.empty() && id[0] == '#') {
    uint64_t instance = 0;
    auto [end, error] = std::from_chars(id.data() + 1, id.data() + id.size(), instance);
    // The digits must fill the rest of the text: "#12" is looked up in the engine, while "#12x"
    // and a bare "#" fall through to the warning. An instance id that finds no object returns
    // without one.
    if (error == std::errc() && end == id.data() + id.size()) return engine_.FindByInstanceId(instance);
  }
  Report(LogLevel::Warning, "document: reference to unknown object '" + id + "'");
  return nullptr;
}

Json DocumentResolver::Encode(const GameObject* object) {
  return object ? Json("#" + std::to_string(object->InstanceId())) : Json();
}

// Returns the top-level objects in the order they were created, which can differ from document
// order. Entries that made no object are left out, so positions in the result do not match those
// in the JSON.
std::vector<GameObject*> LoadObjects(Engine& engine, const Json& objects, GameObject* parent,
                                     std::string_view origin) {
  std::vector<GameObject*> created;
  if (!objects.is_array()) {
    Report(LogLevel::Warning, std::string(origin) + ": \"objects\" is not an array");
    return created;
  }
  Loader loader(engine, origin);
  // Top-level objects are created by their "priority" (lower first, document order on ties),
  // since creation order decides who runs first in every lifecycle step.
  std::vector<size_t> ordered(objects.size());
  for (size_t i = 0; i < ordered.size(); ++i) ordered[i] = i;
  // A missing or non-integer priority counts as 0, so negative ones run ahead of unmarked entries.
  // Priorities 5, none and -1 give the order 2, 1, 0, with Finish run after each of the three.
  auto priority = [&](size_t i) {
    const Json& e = objects[i];
    if (!e.is_object()) return 0;
    auto p = e.find("priority");
    return p != e.end() && p->is_number_integer() ? p->get<int>() : 0;
  };
  std::stable_sort(ordered.begin(), ordered.end(),
                   [&](size_t a, size_t b) { return priority(a) < priority(b); });
  // Each priority group is finished before the next one starts, so the fields of a later group,
  // and the templates it places (whose fields are set as they are placed), see the settings of
  // the earlier ones (the scene's item database before any item an object names).
  for (size_t n = 0; n < ordered.size(); ++n) {
    const size_t i = ordered[n];
    // The list is sorted, so a change from the previous entry's priority marks the end of a group.
    if (n > 0 && priority(ordered[n - 1]) != priority(i)) loader.Finish();
    // The place is built from the document index, not the sorted one, so messages name the entry
    // where it stands in the file.
    if (GameObject* o = loader.Entry(objects[i], parent, loader.Place(Places::kRoot, "objects", i), true))
      created.push_back(o);
  }
  // The loop finishes a group only when another follows, which leaves the last one to this call.
  loader.Finish();
  return created;
}

GameObject* LoadObject(Engine& engine, const Json& entry, GameObject* parent, std::string_view origin,
                       std::string_view where) {
  // The given place becomes the root of all places in messages, so they point into the larger
  // document the entry came from.
  Loader loader(engine, origin, where);
  // Not treated as top-level, so a "parent" on a template entry is reported as an error; the
  // caller's parent applies.
  GameObject* o = loader.Entry(entry, parent, Places::kRoot, false);
  loader.Finish();
  return o;
}

// Writes the keys that Entry reads, calling itself for the children. A template copy comes out as
// a plain object with all its components and children spelled out, with no link to the template.
Json ObjectToDocument(const GameObject& o) {
  DocumentResolver resolver(o.engine());
  Json entry;
  // The same form Encode gives references, so a field pointing at an object in this output matches
  // that object's id on loading.
  entry["id"] = "#" + std::to_string(o.InstanceId());
  entry["name"] = o.Name();
  entry["tag"] = o.Tag();
  entry["layer"] = o.Layer();
  entry["active"] = o.ActiveSelf();
  const Transform& t = o.transform();
  entry["position"] = FieldCodec<glm::vec3>::Write(t.LocalPosition(), resolver);
  entry["rotation"] = FieldCodec<glm::quat>::Write(t.LocalRotation(), resolver);
  entry["scale"] = FieldCodec<glm::vec3>::Write(t.LocalScale(), resolver);
  Json components = Json::array();
  for (const auto& c : o.AllComponents()) {
    // Components and children that are no longer alive can still be in the lists, and are left
    // out.
    if (!c->IsAlive()) continue;
    Json fields = Json::object();
    for (const auto& f : c->Type().description.Fields()) fields[f.name] = f.write(*c, resolver);
    components.push_back(Json{{"type", c->Type().name},
                              {"enabled", c->Enabled()},
                              {"order", c->ExecutionOrder()},
                              {"fields", std::move(fields)}});
  }
  entry["components"] = std::move(components);
  Json children = Json::array();
  for (const GameObject* child : o.Children()) {
    if (child->IsAlive()) children.push_back(ObjectToDocument(*child));
  }
  entry["children"] = std::move(children);
  return entry;
}

}  // namespace engine
