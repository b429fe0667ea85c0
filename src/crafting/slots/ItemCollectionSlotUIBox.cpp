/*
 * Using an item tries to wear it first and moves it into the inventory only when that fails, while
 * a pickup leaves the move to the item itself. In both, the box is told of a removal only after
 * the move succeeded.
 */
#include "crafting/slots/ItemCollectionSlotUIBox.h"

#include "analytics/DevToDevVorlane.h"
#include "engine/TypeRegistry.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {

void ItemCollectionSlotUIBox::TriggerUse() {
  if (!CanUseHere()) return;
  const ItemPtr held = item();
  // Read before the move, so the report and the removal notice carry the amount that lay in the
  // box.
  const auto stack = static_cast<int>(held->currentStackSize());
  auto* analytics = DevToDevVorlane::Instance();
  if (!WearFromBox(held, false)) {
    const bool taken = InventoryManager::AddItem(held, nullptr, true);
    if (analytics != nullptr) analytics->TakeStock(held->name(), stack, taken ? "Ok" : "Inventory is full");
    if (taken) {
      ItemCollectionBase* box = itemCollection();
      // Cleared only if the slot still holds this item after AddItem.
      if (item() == held) item(nullptr);
      if (box != nullptr) box->NotifyItemRemoved(held, held->ID(), index(), static_cast<uint32_t>(stack));
    }
  }
  Repaint();
}

bool ItemCollectionSlotUIBox::PickupItem() {
  const ItemPtr held = item();
  ItemCollectionBase* box = itemCollection();
  if (!held || box == nullptr) return false;
  const uint32_t stack = held->currentStackSize();
  if (!held->PickupItem()) return false;
  box->SetItem(index(), nullptr, true);
  box->NotifyItemRemoved(held, held->ID(), index(), stack);
  Repaint();
  return true;
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::ItemCollectionSlotUIBox, "Velkin.Pallimor.ItemCollectionSlotUIBox");
