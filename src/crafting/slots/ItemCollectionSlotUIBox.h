#pragma once
// A slot of the container window. Using its item wears it when a character place for it is free,
// else takes it into the inventory; both report the taking.
#include "crafting/slots/ItemCollectionSlot.h"

namespace Velkin::Pallimor {

class ItemCollectionSlotUIBox : public Tessaro::Inventory::ItemCollectionSlot {
 public:
  static void Describe(engine::TypeDescription& t) { ItemCollectionSlot::Describe(t); }
  void TriggerUse() override;
  // Picks the item up into the inventory: the slot empties and the box hears of the removal.
  virtual bool PickupItem();
};

}  // namespace Velkin::Pallimor
