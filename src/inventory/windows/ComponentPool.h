/*
 * Fits PoolBase to components: a copy is made of the base component's whole object, and the pool
 * gets the T found on that copy.
 */
#pragma once
#include "engine/GameObject.h"
#include "inventory/windows/PoolBase.h"

namespace Velkin::General {

// A pool of components, copied with their objects.
template <class T>
class ComponentPool final : public PoolBase<T> {
 public:
  // Fill waits until PoolBase is built, because virtual calls made during the base constructor
  // would not reach the overrides below.
  ComponentPool(T* baseObject, int startSize) : PoolBase<T>(baseObject, startSize) { this->Fill(); }

 protected:
  engine::GameObject& ObjectOf(T& item) const override { return item.gameObject(); }
  T* CopyUnder(engine::GameObject* root) const override {
    engine::GameObject* copy = engine::Instantiate(&this->baseObject_->gameObject(), root);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
};

}  // namespace Velkin::General
