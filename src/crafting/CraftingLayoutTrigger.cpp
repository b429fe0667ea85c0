/*
 * Ties a crafting trigger to the station window held by the inventory manager, and describes the
 * trigger's fields to the engine by name.
 */
#include "crafting/CraftingLayoutTrigger.h"

#include "crafting/CraftingWindowLayout.h"
#include "engine/TypeRegistry.h"
#include "inventory/database/CraftingCategoryField.h"
#include "inventory/framework/InventoryManager.h"

namespace Velkin::Pallimor {

void CraftingLayoutTrigger::Describe(engine::TypeDescription& t) {
  t.Field("_craftingCategory", &CraftingLayoutTrigger::_craftingCategory);
  t.Field("_uniqueName", &CraftingLayoutTrigger::uniqueName);
  t.Field("craftingItemsCollection", &CraftingLayoutTrigger::craftingItemsCollection);
  t.Field("craftingRewardItemsCollection", &CraftingLayoutTrigger::craftingRewardItemsCollection);
  t.Field("removeItemsOnCraftStart", &CraftingLayoutTrigger::removeItemsOnCraftStart);
  t.Field("_progressShareSetting", &CraftingLayoutTrigger::_progressShareSetting);
}

void CraftingLayoutTrigger::SetWindow() {
  InventoryManager* manager = InventoryManager::instance();
  // Without a manager, or with no window set in it, craftingWindow becomes null and a warning is
  // the only sign of it.
  craftingWindow = manager != nullptr ? manager->craftingLayout.Get() : nullptr;
  if (!craftingWindow)
    General::VelkinLogger::LogWarning("Crafting trigger in scene, but no crafting window found");
}

// Explicit instantiation: the base's members for this window type are compiled in this file.
template class CraftingTriggerBase<CraftingWindowLayoutUI>;

}  // namespace Velkin::Pallimor
