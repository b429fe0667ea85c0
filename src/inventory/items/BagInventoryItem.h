#pragma once
// A bag: kept in a bag collection, it extends the player's inventory by its slots.
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {

class BagInventoryItem : public InventoryItemBase {
 public:
  BagInventoryItem() = default;
  const char* ClassName() const override { return "BagInventoryItem"; }
  // An "Extra slots" row first.
  std::vector<std::vector<ItemInfoRow>> GetInfo() const override;

  uint32_t extendBySlots = 4;
  std::string playOnEquip;  // resource name of the equip sound

 protected:
  BagInventoryItem(const BagInventoryItem&) = default;
  std::shared_ptr<InventoryItemBase> CopySelf() const override;
};

}  // namespace Velkin::Pallimor
