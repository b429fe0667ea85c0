/*
 * Fits PoolBase to bare scene objects, where each item is its own object.
 */
#pragma once
#include "engine/GameObject.h"
#include "inventory/windows/PoolBase.h"

namespace Velkin::General {

// A pool of plain scene objects.
class GameObjectPool final : public PoolBase<engine::GameObject> {
 public:
  // Filled here because virtual calls during PoolBase's constructor would not reach these
  // overrides.
  GameObjectPool(engine::GameObject* baseObject, int startSize) : PoolBase(baseObject, startSize) { Fill(); }

 protected:
  engine::GameObject& ObjectOf(engine::GameObject& item) const override { return item; }
  engine::GameObject* CopyUnder(engine::GameObject* root) const override {
    return engine::Instantiate(baseObject_.Get(), root);
  }
};

}  // namespace Velkin::General
