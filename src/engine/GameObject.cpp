/*
 * Implements the scene tree: lookup by name, path and tag, parent and sibling links, attaching
 * components and sending messages to them by method name. Static lookups start from the current
 * engine and give null or an empty list when there is none, while member functions use the engine
 * the object was built with. Parent and child links are edited here, and the engine is told
 * afterwards, through RefreshActive, Reparented and Attached, so it can react to the finished
 * change.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/Unlink.h"

namespace engine {
namespace {
// Empty parts are dropped, so "/Canvas//Body/" gives "Canvas" and "Body", and "/" gives nothing.
// The parts are views into `path`, whose text must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

// Depth first, parent before children. An inactive object ends the search of its whole branch.
GameObject* FindActiveByName(GameObject& o, std::string_view name) {
  if (!o.IsAlive() || !o.ActiveInHierarchy()) return nullptr;
  if (o.Name() == name) return &o;
  for (GameObject* child : o.Children()) {
    if (GameObject* found = FindActiveByName(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

// Takes a plain function pointer so that FieldCodec.h can test for a type while GameObject is only
// declared there. The first live match in attach order wins.
Component* FindComponentOf(GameObject& object, bool (*matches)(const Component*)) {
  for (const auto& c : object.AllComponents()) {
    if (c->IsAlive() && matches(c.get())) return c.get();
  }
  return nullptr;
}

GameObject* OwnerOf(const Component* component) { return component ? &component->gameObject() : nullptr; }

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Engine* e = Engine::Current();
  return e ? e->CreateObject(std::move(name), parent) : nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  Engine* e = Engine::Current();
  if (e == nullptr || nameOrPath.empty()) return nullptr;
  if (nameOrPath.find('/') == std::string_view::npos) {
    for (GameObject* root : e->Roots()) {
      if (GameObject* found = FindActiveByName(*root, nameOrPath)) return found;
    }
    return nullptr;
  }
  // A path starts at a top-level object unless it starts with "/", which also means top level.
  auto parts = SplitPath(nameOrPath);
  // A path of slashes alone has no parts, and parts[0] below needs one.
  if (parts.empty()) return nullptr;
  // Top-level objects sharing the first name are tried in turn. Below each, only the first live
  // child of a given name is followed, with no return to a later sibling of the same name.
  for (GameObject* root : e->Roots()) {
    if (!root->IsAlive() || root->Name() != parts[0]) continue;
    GameObject* o = root;
    for (size_t i = 1; o != nullptr && i < parts.size(); ++i) {
      GameObject* next = nullptr;
      for (GameObject* child : o->children_) {
        if (child->IsAlive() && child->name_ == parts[i]) {
          next = child;
          break;
        }
      }
      o = next;
    }
    // Activity is tested only on the object reached; an inactive one lets the next top-level
    // object be tried.
    if (o != nullptr && o->ActiveInHierarchy()) return o;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  if (Engine* e = Engine::Current()) {
    e->ForEachObject(
        [&](GameObject& o) {
          if (o.tag_ == tag) found.push_back(&o);
        },
        false);
  }
  return found;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active || !IsAlive()) return;
  active_self_ = active;
  engine_.RefreshActive(*this);
}

// Only the flag of the topmost object counts; one set on a child has no effect while it has a
// parent.
bool GameObject::KeptAcrossScenes() const {
  const GameObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o->kept_;
}

GameObject* GameObject::Root() {
  GameObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the object itself, so this also refuses self-parenting. A cycle would make
  // the upward walks in Root and KeptAcrossScenes endless.
  if (parent != nullptr && (parent->IsChildOf(*this) || &parent->engine_ != &engine_)) {
    Report(LogLevel::Warning, "cannot parent '" + name_ + "' under its own descendant");
    return;
  }
  // Read before parent_ changes, because world values depend on the old parent.
  glm::vec3 position = transform_.Position();
  glm::quat rotation = transform_.Rotation();
  glm::vec3 scale = transform_.LossyScale();
  GameObject* old = parent_;
  if (old != nullptr) Unlink(old->children_, this);
  parent_ = parent;
  transform_.Touch();  // the world place may change with the new parent
  if (parent != nullptr) parent->children_.push_back(this);
  if (worldPositionStays) {
    transform_.Position(position);
    transform_.Rotation(rotation);
    // Local scale is world scale divided by the parent's, per axis: world 6 under a parent of 2
    // becomes 3. A zero parent axis takes the world value as it is, avoiding a division by zero.
    glm::vec3 parentScale = parent ? parent->transform_.LossyScale() : glm::vec3(1);
    transform_.LocalScale({parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                           parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                           parentScale.z != 0 ? scale.z / parentScale.z : scale.z});
  }
  engine_.Reparented(*this, old);
}

size_t GameObject::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : engine_.Roots();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? 0 : static_cast<size_t>(it - siblings.begin());
}

void GameObject::SiblingIndex(size_t index) {
  if (parent_ == nullptr) return;  // top-level order is creation order
  auto& siblings = parent_->children_;
  // Taken out before clamping, so the index counts places among the other siblings: moving A to 2
  // in A, B, C leaves B, C and inserts at the end, giving B, C, A.
  std::erase(siblings, this);
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

void GameObject::SetAsLastSibling() {
  if (parent_ != nullptr) SiblingIndex(parent_->children_.size());
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* o = this;
  for (std::string_view part : SplitPath(path)) {
    const GameObject* next = nullptr;
    for (GameObject* child : o->children_) {
      if (child->IsAlive() && child->name_ == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    o = next;
  }
  // A path with no parts never leaves this object and yields null.
  return o == this ? nullptr : const_cast<GameObject*>(o);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
  Component* raw = component.get();
  raw->owner_ = this;
  raw->type_ = &type;
  raw->execution_order_ = type.description.DefaultOrder();
  components_.push_back(std::move(component));
  // A component added to a removed object is still stored, so the returned pointer is valid, but
  // it is marked removed at once and the engine is not told of it.
  if (!IsAlive()) {
    raw->removal_queued_ = true;
    raw->MarkRemoved();
    return raw;
  }
  engine_.Attached(*raw);
  return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.add) {
    Report(LogLevel::Error, "component type '" + type.name + "' cannot be added by name");
    return nullptr;
  }
  return type.add(*this);
}

bool GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
  if (!IsAlive()) return false;
  bool any = false;
  // Walks by index and rereads the size, since a called method may add components and reallocate
  // the vector. Components added that way are visited too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsAlive() && c->HasMethod(method)) {
      any = true;
      c->CallMethod(method, arg);
    }
  }
  return any;
}

bool GameObject::BroadcastMessage(std::string_view method, const MethodArg& arg) {
  bool any = SendMessage(method, arg);
  for (size_t i = 0; i < children_.size(); ++i) {
    // The call stands left of `||` so that an earlier success cannot skip the remaining children.
    // Inactive children are passed over with their branches.
    if (children_[i]->ActiveInHierarchy()) any = children_[i]->BroadcastMessage(method, arg) || any;
  }
  return any;
}

Component* AttachRegistered(GameObject& object, std::unique_ptr<Component> component, const TypeInfo& type) {
  return object.Attach(std::move(component), type);
}

}  // namespace engine
