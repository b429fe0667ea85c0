/*
 * Compares the item id of the record's first output with the item of each row, showing the models
 * that match and hiding the rest.
 */
#include "crafting/effects/CraftingEffectSkinDryer.h"

#include <optional>

#include "engine/TypeRegistry.h"
#include "inventory/items/InventoryItemBase.h"

void CraftingEffectSkinDryer::Describe(engine::TypeDescription& t) {
  CraftingEffect::Describe(t);
  t.Field("itemsOnSkinDryer", &CraftingEffectSkinDryer::itemsOnSkinDryer);
}

void CraftingEffectSkinDryer::ShowEffect() {
  // Stays empty without a record or outputs, which hides every model; a plain 0 would instead
  // match an item whose id is 0.
  std::optional<uint32_t> shownId;
  if (const auto& state = State(); state && !state->rewardsForCraft.empty())
    shownId = state->rewardsForCraft.front().id;
  for (const auto& row : itemsOnSkinDryer) {
    engine::GameObject* model = row.model.Get();
    if (model == nullptr) continue;
    const bool shown = shownId && row.inventoryItem.item && row.inventoryItem.item->ID() == *shownId;
    if (model->ActiveSelf() != shown) model->SetActive(shown);
  }
}

ENGINE_REGISTER(CraftingEffectSkinDryer);
