/*
 * Answers a use with the base class's step, a notice about the item and -2.
 */
#include "inventory/items/UnusableInventoryItem.h"

#include "inventory/windows/Notices.h"

namespace Velkin::Pallimor {

std::shared_ptr<InventoryItemBase> UnusableInventoryItem::CopySelf() const {
  // std::make_shared could not reach the protected copy constructor.
  return std::shared_ptr<InventoryItemBase>(new UnusableInventoryItem(*this));
}

int32_t UnusableInventoryItem::Use() {
  InventoryItemBase::Use();
  ShowNotice(&LangDatabase::itemCannotBeUsed, {name(), description()});
  return -2;
}

}  // namespace Velkin::Pallimor
