/*
 * Carries a repair from the request to the finished object. Request uses the trigger and hands
 * over the broken object, OnWindowShown turns blueprintID into currentBlueprint, and Repair spends
 * the items that CanRepair has counted.
 */
#include "quests/RepairUI.h"

#include "engine/GameObject.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/database/CraftingCategoryField.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/triggers/TriggerBase.h"
#include "inventory/windows/UIWindow.h"

ENGINE_REGISTER_AS(Tessaro::Inventory::RepairUI, "Tessaro.Inventory.RepairUI");

namespace Tessaro::Inventory {

using Velkin::Pallimor::InventoryManager;

void RepairUI::Describe(engine::TypeDescription& t) {
  t.Field("category", &RepairUI::category);
  t.Field("blueprintID", &RepairUI::blueprintID);
  t.Method("Repair", &RepairUI::Repair);
  t.Method("OnWindowShown", &RepairUI::OnWindowShown);
}

void RepairUI::Request(Velkin::General::TriggerBase* repairTrigger, IInteractable* broken) {
  if (repairTrigger == nullptr) return;
  repairTrigger->Use();
  if (auto* manager = InventoryManager::instance()) {
    if (auto* window = manager->repair.Get()) window->SetInteract(broken);
  }
}

// The cast gives null for a null object or another type, and Repair then does nothing.
void RepairUI::SetInteract(IInteractable* obj) { interactable = dynamic_cast<InteractionObject*>(obj); }

void RepairUI::OnWindowShown() {
  if (!category) return;
  for (const auto& blueprint : category->blueprints) {
    if (blueprint && blueprint->playerLearnedBlueprint && blueprint->_ID == blueprintID) {
      currentBlueprint = blueprint;
      return;
    }
  }
}

// A row without an item makes the recipe impossible, while a recipe without rows passes.
bool RepairUI::CanRepair() const {
  if (!currentBlueprint) return false;
  for (const auto& row : currentBlueprint->requiredItems) {
    if (!row.item) return false;
    if (InventoryManager::GetItemCount(row.item->ID(), InventoryManager::kSkipBank) < row.amount)
      return false;
  }
  return true;
}

void RepairUI::Repair() {
  InteractionObject* target = interactable.Get();
  // The whole recipe is checked before the first removal, so a row that falls short leaves the
  // player's items untouched.
  if (target == nullptr || !CanRepair()) return;
  for (const auto& row : currentBlueprint->requiredItems) {
    // Uses the same kSkipBank setting as the count in CanRepair, so that items are taken from
    // where they were counted.
    InventoryManager::RemoveItem(row.item->ID(), row.amount, InventoryManager::kSkipBank);
  }
  target->Repaired();
  if (auto* own = window()) own->Hide();
}

Velkin::General::UI::UIWindow* RepairUI::window() {
  if (!window_) window_ = gameObject().GetComponent<Velkin::General::UI::UIWindow>();
  return window_.Get();
}

}  // namespace Tessaro::Inventory
