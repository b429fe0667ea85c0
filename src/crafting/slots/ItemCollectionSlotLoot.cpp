/*
 * Hands a row's item over on release, and only after an accepted pickup empties the cell, reports
 * the removal and moves the UI selection on. A refused pickup returns before any of these steps.
 * The pickup ends in Repaint, which hides a row that holds nothing and shows it again once it is
 * filled.
 */
#include "crafting/slots/ItemCollectionSlotLoot.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/items/InventoryItemBase.h"

namespace Tessaro::Inventory {

bool ItemCollectionSlotLoot::hideWhenEmpty = true;

namespace {

// The row beside `row` in its list, `step` places on (1 below, -1 above); null at the ends.
engine::GameObject* Beside(engine::GameObject& row, int step) {
  engine::GameObject* list = row.Parent();
  if (list == nullptr) return nullptr;
  // Signed arithmetic lets the first row step to -1 and fail the range test, where an unsigned
  // index would wrap round to a huge value.
  const auto at = static_cast<int64_t>(row.SiblingIndex()) + step;
  if (at < 0 || at >= static_cast<int64_t>(list->ChildCount())) return nullptr;
  return list->Child(static_cast<size_t>(at));
}

}  // namespace

void ItemCollectionSlotLoot::OnPointerUp(engine::PointerEventData&) { PickupItem(); }

bool ItemCollectionSlotLoot::PickupItem() {
  const ItemPtr held = item();
  Collection* collection = itemCollection();
  if (!held || collection == nullptr) return false;
  engine::GameObject* below = Beside(gameObject(), 1);
  engine::GameObject* above = Beside(gameObject(), -1);
  // The stack size is read before the pickup, which may change it, and the removal report below
  // needs the amount the row held.
  const uint32_t stack = held->currentStackSize();
  if (!held->PickupItem()) return false;
  collection->SetItem(index(), nullptr, false);
  collection->NotifyItemRemoved(held, held->ID(), index(), stack);
  if (auto* events = engine::EventSystem::Current()) {
    if (engine::GameObject* next = below != nullptr ? below : above) events->SetSelectedGameObject(next);
  }
  Repaint();
  return true;
}

void ItemCollectionSlotLoot::Repaint() {
  const ItemPtr& held = item();
  if (!held) {
    if (hideWhenEmpty && gameObject().ActiveSelf()) gameObject().SetActive(false);
    return;
  }
  if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
  ItemCollectionSlot::Repaint();
  engine::Text* name = itemName.Get();
  if (const auto& rarity = held->rarity(); rarity && name != nullptr)
    name->color = glm::vec4(rarity->color.r, rarity->color.g, rarity->color.b, rarity->color.a);
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::ItemCollectionSlotLoot, "Tessaro.Inventory.ItemCollectionSlotLoot");
