/*
 * Tracks the slots that hold an item and passes a change of the item on to them. Entries keep a
 * collection's control block, not the collection, so one that was freed reads as a null target:
 * Add sweeps it out and Notify skips it.
 */
#include "inventory/items/ItemHolders.h"

#include <algorithm>

#include "engine/Object.h"
#include "inventory/collections/ItemCollectionBase.h"

namespace Velkin::Pallimor {

void ItemHolders::Add(const ItemCollectionBase& collection, uint32_t slot) {
  std::erase_if(holders_, [](const Holder& h) { return h.collection->target == nullptr; });
  holders_.push_back({collection.Control(), slot});
}

void ItemHolders::Remove(const ItemCollectionBase& collection, uint32_t slot) {
  const engine::ObjectControl* control = collection.Control().get();
  auto found = std::find_if(holders_.begin(), holders_.end(),
                            [&](const Holder& h) { return h.collection.get() == control && h.slot == slot; });
  if (found != holders_.end()) holders_.erase(found);
}

void ItemHolders::Notify() const {
  // Indexing re-reads the size on each pass, so a SlotChanged that adds holders cannot invalidate
  // the loop.
  for (size_t i = 0; i < holders_.size(); ++i) {
    // Memory alive, even when removed: a removed collection still answers until it is freed.
    if (engine::Object* target = holders_[i].collection->target) {
      static_cast<ItemCollectionBase*>(target)->SlotChanged(holders_[i].slot);
    }
  }
}

}  // namespace Velkin::Pallimor
