#pragma once
// A collection that starts with _initialCollectionSize slots and claims every use of an item
// in it, so using an item there does nothing.
#include <cstdint>

#include "inventory/collections/ItemCollectionBase.h"

namespace Tessaro::Inventory {

class ItemCollectionContainer : public Velkin::Pallimor::ItemCollectionBase {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  bool OverrideUseMethod(Velkin::Pallimor::InventoryItemBase&) override { return true; }

  uint32_t _initialCollectionSize = 0;
};

}  // namespace Tessaro::Inventory
