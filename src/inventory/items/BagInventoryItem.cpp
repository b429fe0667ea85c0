/*
 * Supplies the bag's own copying and its info rows with the slot count.
 */
#include "inventory/items/BagInventoryItem.h"

namespace Velkin::Pallimor {

std::shared_ptr<InventoryItemBase> BagInventoryItem::CopySelf() const {
  // Uses new because make_shared can't reach the protected copy constructor.
  return std::shared_ptr<InventoryItemBase>(new BagInventoryItem(*this));
}

std::vector<std::vector<ItemInfoRow>> BagInventoryItem::GetInfo() const {
  return InfoWithExtraSlots(extendBySlots);
}

}  // namespace Velkin::Pallimor
