#pragma once
// A row of the loot list: releasing it picks its item up, and the picked row disappears with the
// selection moving to the row below it (or above, at the end).
#include "crafting/slots/ItemCollectionSlot.h"

namespace Tessaro::Inventory {

class ItemCollectionSlotLoot : public ItemCollectionSlot {
 public:
  static bool hideWhenEmpty;

  static void Describe(engine::TypeDescription& t) { ItemCollectionSlot::Describe(t); }
  void Repaint() override;
  void OnPointerUp(engine::PointerEventData& e) override;
  virtual bool PickupItem();
};

}  // namespace Tessaro::Inventory
