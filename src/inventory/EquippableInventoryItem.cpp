/*
 * Copies an equippable item through its protected copy constructor, which std::make_shared could
 * not reach.
 */
#include "inventory/EquippableInventoryItem.h"

namespace Velkin::Pallimor {

std::shared_ptr<InventoryItemBase> EquippableInventoryItem::CopySelf() const {
  return std::shared_ptr<InventoryItemBase>(new EquippableInventoryItem(*this));
}

}  // namespace Velkin::Pallimor
