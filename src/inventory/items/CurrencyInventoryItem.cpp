/*
 * Presents a fractional currency amount as a whole stack size and, on pickup, credits the
 * untruncated amount to the inventory.
 */
#include "inventory/items/CurrencyInventoryItem.h"

#include "inventory/framework/IInventoryAccess.h"

namespace Velkin::Pallimor {

std::shared_ptr<InventoryItemBase> CurrencyInventoryItem::CopySelf() const {
  return std::shared_ptr<InventoryItemBase>(new CurrencyInventoryItem(*this));
}

uint32_t CurrencyInventoryItem::currentStackSize() const {
  // The negated test also catches NaN, which must not reach the cast; 2.9 gives 2.
  if (!(_amount > 0)) return 0;
  if (_amount >= 4294967295.0f) return UINT32_MAX;
  return static_cast<uint32_t>(_amount);
}

bool CurrencyInventoryItem::PickupItem() {
  IInventoryAccess* inventory = IInventoryAccess::Find();
  if (inventory == nullptr) return false;
  inventory->AddCurrency(_currency, _amount);
  return true;
}

}  // namespace Velkin::Pallimor
