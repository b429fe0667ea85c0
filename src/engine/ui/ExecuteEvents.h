#pragma once
// Sending one pointer event to the components that take it.
#include <vector>

#include "engine/GameObject.h"

namespace engine {

// Components of `object` taking handler H (active and enabled ones).
template <class H>
std::vector<H*> HandlersOn(const GameObject& object) {
  std::vector<H*> found;
  if (!object.IsAlive() || !object.ActiveInHierarchy()) return found;
  for (const auto& c : object.AllComponents()) {
    if (!c->IsAlive() || !c->Enabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) found.push_back(h);
  }
  return found;
}

// The first object from `start` upwards with a component taking H; null when none.
template <class H>
GameObject* EventHandlerOf(GameObject* start) {
  for (GameObject* o = start; o != nullptr; o = o->Parent()) {
    if (!HandlersOn<H>(*o).empty()) return o;
  }
  return nullptr;
}

// Calls every H on `object`; whether there was one.
template <class H, class F>
bool Execute(GameObject* object, F&& call) {
  if (object == nullptr) return false;
  auto handlers = HandlersOn<H>(*object);
  Ref<GameObject> guard(object);
  for (H* h : handlers) {
    if (!guard) break;
    call(*h);
  }
  return !handlers.empty();
}

// Calls H on the first object from `start` upwards that takes it; that object or null.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
  GameObject* target = EventHandlerOf<H>(start);
  Execute<H>(target, call);
  return target;
}

}  // namespace engine
