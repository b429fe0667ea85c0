#include "engine/Document.h"

#include <algorithm>
#include <charconv>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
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

struct PendingFields {
  Component* component;
  const Json* fields;
};

bool ReadVector(const Json& j, glm::vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (const auto& e : j)
    if (!e.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

GameObject* CreateEntry(Engine& engine, const Json& entry, GameObject* parent, DocumentResolver& resolver,
                        std::vector<PendingFields>& pending) {
  if (!entry.is_object()) {
    Report(LogLevel::Warning, "document: an object entry is not a JSON object");
    return nullptr;
  }
  GameObject* o = engine.CreateObject(StringMember(entry, "name", "GameObject"), parent);
  if (auto id = entry.find("id"); id != entry.end() && id->is_string())
    resolver.Bind(id->get<std::string>(), o);
  if (auto tag = entry.find("tag"); tag != entry.end() && tag->is_string()) o->Tag(tag->get<std::string>());
  if (auto layer = entry.find("layer"); layer != entry.end() && layer->is_number_integer())
    o->Layer(layer->get<int32_t>());
  glm::vec3 v;
  if (auto p = entry.find("position"); p != entry.end() && ReadVector(*p, v)) o->transform().LocalPosition(v);
  if (auto e = entry.find("euler"); e != entry.end() && ReadVector(*e, v)) o->transform().LocalEulerAngles(v);
  if (auto r = entry.find("rotation"); r != entry.end()) {
    glm::quat q;
    if (FieldCodec<glm::quat>::Read(*r, q, resolver)) o->transform().LocalRotation(q);
  }
  if (auto s = entry.find("scale"); s != entry.end() && ReadVector(*s, v)) o->transform().LocalScale(v);
  if (BoolMember(entry, "kept", false)) engine.KeepAcrossScenes(*o);

  if (auto comps = entry.find("components"); comps != entry.end() && comps->is_array()) {
    for (const auto& c : *comps) {
      std::string type_name = c.is_object() ? StringMember(c, "type", "") : std::string();
      const TypeInfo* type = TypeRegistry::Global().Find(type_name);
      if (type == nullptr) {
        Report(LogLevel::Warning,
               "document: unknown component type '" + type_name + "' on '" + o->Name() + "'");
        continue;
      }
      Component* component = o->AddComponent(*type);
      if (component == nullptr) continue;
      if (auto enabled = c.find("enabled"); enabled != c.end() && enabled->is_boolean())
        component->Enabled(enabled->get<bool>());
      if (auto order = c.find("order"); order != c.end() && order->is_number_integer())
        component->ExecutionOrder(order->get<int>());
      if (auto fields = c.find("fields"); fields != c.end() && fields->is_object())
        pending.push_back({component, &*fields});
    }
  }
  if (auto children = entry.find("children"); children != entry.end() && children->is_array()) {
    for (const auto& child : *children) CreateEntry(engine, child, o, resolver, pending);
  }
  // Set last, so that children of an inactive object are created the same way.
  if (auto active = entry.find("active"); active != entry.end() && active->is_boolean())
    o->SetActive(active->get<bool>());
  return o;
}

void SetFields(const PendingFields& p, DocumentResolver& resolver) {
  const TypeDescription& description = p.component->Type().description;
  for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
    const FieldInfo* field = description.FindField(it.key());
    if (field == nullptr) {
      Report(LogLevel::Warning, "document: " + p.component->Type().name + " has no field '" + it.key() + "'");
      continue;
    }
    if (!field->read(*p.component, it.value(), resolver)) {
      Report(LogLevel::Warning, "document: bad value for " + p.component->Type().name + "." + it.key());
    }
  }
}

}  // namespace

GameObject* DocumentResolver::Resolve(const Json& reference) {
  if (!reference.is_string()) return nullptr;
  const std::string& id = reference.get_ref<const std::string&>();
  if (auto it = ids_.find(id); it != ids_.end()) return it->second;
  if (!id.empty() && id[0] == '#') {
    uint64_t instance = 0;
    auto [end, error] = std::from_chars(id.data() + 1, id.data() + id.size(), instance);
    if (error == std::errc() && end == id.data() + id.size()) return engine_.FindByInstanceId(instance);
  }
  Report(LogLevel::Warning, "document: reference to unknown object '" + id + "'");
  return nullptr;
}

Json DocumentResolver::Encode(const GameObject* object) {
  return object ? Json("#" + std::to_string(object->InstanceId())) : Json();
}

std::vector<GameObject*> LoadObjects(Engine& engine, const Json& objects, GameObject* parent) {
  std::vector<GameObject*> created;
  if (!objects.is_array()) {
    Report(LogLevel::Warning, "document: \"objects\" is not an array");
    return created;
  }
  DocumentResolver resolver(engine);
  std::vector<PendingFields> pending;
  // Top-level objects are created by their "priority" (lower first, document order on ties),
  // since creation order decides who runs first in every lifecycle step.
  std::vector<const Json*> ordered;
  for (const auto& entry : objects) ordered.push_back(&entry);
  auto priority = [](const Json* e) {
    if (!e->is_object()) return 0;
    auto p = e->find("priority");
    return p != e->end() && p->is_number_integer() ? p->get<int>() : 0;
  };
  std::stable_sort(ordered.begin(), ordered.end(),
                   [&](const Json* a, const Json* b) { return priority(a) < priority(b); });
  for (const Json* entry : ordered) {
    if (GameObject* o = CreateEntry(engine, *entry, parent, resolver, pending)) created.push_back(o);
  }
  for (const auto& p : pending) SetFields(p, resolver);
  return created;
}

Json ObjectToDocument(const GameObject& o) {
  DocumentResolver resolver(o.engine());
  Json entry;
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
