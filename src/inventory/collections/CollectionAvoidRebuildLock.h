#pragma once
// While held, the listed collections do not rebuild their add planners when dirty, so a
// multi-step change is not re-planned half-way.
#include <initializer_list>
#include <vector>

#include "engine/Ref.h"
#include "inventory/collections/ItemCollectionBase.h"

namespace Velkin::Pallimor {

class CollectionAvoidRebuildLock {
 public:
  CollectionAvoidRebuildLock(std::initializer_list<ItemCollectionBase*> collections) {
    for (ItemCollectionBase* c : collections) {
      if (c == nullptr) continue;
      ++c->disableCounterRebuildBlocks;
      held_.emplace_back(c);
    }
  }
  ~CollectionAvoidRebuildLock() {
    for (auto& c : held_) {
      if (c) --c->disableCounterRebuildBlocks;
    }
  }
  CollectionAvoidRebuildLock(const CollectionAvoidRebuildLock&) = delete;
  CollectionAvoidRebuildLock& operator=(const CollectionAvoidRebuildLock&) = delete;

 private:
  std::vector<engine::Ref<ItemCollectionBase>> held_;
};

}  // namespace Velkin::Pallimor
