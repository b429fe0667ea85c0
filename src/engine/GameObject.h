#pragma once
// An object in the scene: name, tag, layer, active flags, parent and ordered children, a
// Transform and components. Objects are owned by the engine; create them with
// GameObject::Create (or Engine::CreateObject) and remove them with engine::Remove.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/MethodArg.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Engine;

class GameObject final : public Object {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  // In the current engine.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // First active object with this name, or, when the name holds "/", the object at this path
  // from a top-level object ("Canvas/name_popup/Body").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindAllWithTag(std::string_view tag);

  Engine& engine() const { return engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& Name() const { return name_; }
  void Name(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void Tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int32_t Layer() const { return layer_; }
  void Layer(int32_t layer) { layer_ = layer; }

  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  // Kept across scene loads (applies to the top-level object of this one).
  bool KeptAcrossScenes() const;

  GameObject* Parent() const { return parent_; }
  GameObject* Root();
  const std::vector<GameObject*>& Children() const { return children_; }
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  // worldPositionStays keeps the world position, rotation and scale; otherwise the local values
  // are kept and the world ones follow the new parent.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  bool IsChildOf(const GameObject& ancestor) const;
  size_t SiblingIndex() const;
  void SiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SiblingIndex(0); }
  // Child by name or path below this object, inactive ones included.
  GameObject* FindChild(std::string_view path) const;

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args);
  Component* AddComponent(const TypeInfo& type);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components_; }

  // Calls `method` on every component of this object that describes a method of that name.
  // Returns whether any did.
  bool SendMessage(std::string_view method, const MethodArg& arg = {});
  // The same on this object and all its descendants.
  bool BroadcastMessage(std::string_view method, const MethodArg& arg = {});

 private:
  friend class Engine;
  friend Component* AttachRegistered(GameObject&, std::unique_ptr<Component>, const TypeInfo&);
  Component* Attach(std::unique_ptr<Component> component, const TypeInfo& type);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int32_t layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool kept_ = false;
  bool removal_queued_ = false;
  bool held_ = false;  // created while lifecycle calls are held (loading)
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  size_t slot_ = 0;  // index in the engine's object table
};

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = component.get();
  Attach(std::move(component), TypeRegistry::Of<T>());
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
  }
  return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!IsAlive() || (!includeInactive && !active_in_hierarchy_)) return;
  for (const auto& c : components_) {
    if (!c->IsAlive()) continue;
    if (auto* typed = dynamic_cast<T*>(c.get())) {
      out.push_back(typed);
      if (firstOnly) return;
    }
  }
  for (GameObject* child : children_) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (auto* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace engine
