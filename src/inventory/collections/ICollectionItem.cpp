/*
 * Sets a slot's item and keeps the owner's slot records and the item's holder list in step with
 * it.
 */
#include "inventory/collections/ICollectionItem.h"

#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {

void ICollectionItem::item(std::shared_ptr<InventoryItemBase> value) {
  // A copy, because StoreItem overwrites the handle that item() refers to.
  const std::shared_ptr<InventoryItemBase> before = item();
  StoreItem(std::move(value));
  const std::shared_ptr<InventoryItemBase>& after = item();
  if (owner_ == nullptr || before == after) return;
  if (before) before->holders_.Remove(*owner_, position_);
  if (after) after->holders_.Add(*owner_, position_);
  owner_->SlotChanged(position_);
}

}  // namespace Velkin::Pallimor
