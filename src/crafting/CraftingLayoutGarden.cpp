/*
 * Draws the garden bed's plants from the first cell of the input grid and of the output grid,
 * after the base station's frame has run, and remembers the two stack sizes it last drew so that
 * an unchanged bed is left alone.
 */
#include "crafting/CraftingLayoutGarden.h"

#include "engine/TypeRegistry.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/items/InventoryItemBase.h"

namespace {

uint32_t FirstStack(Velkin::Pallimor::ItemCollectionBase* collection) {
  if (collection == nullptr || collection->collectionSize() == 0) return 0;
  const auto& item = (*collection)[0]->item();
  return item ? item->currentStackSize() : 0;
}

}  // namespace

void CraftingLayoutGarden::Describe(engine::TypeDescription& t) {
  CraftingLayout::Describe(t);
  t.Field("growthingYuccaScale", &CraftingLayoutGarden::growthingYuccaScale);
  t.Field("bigYuccaScale", &CraftingLayoutGarden::bigYuccaScale);
  t.Field("yuccas", &CraftingLayoutGarden::yuccas);
}

void CraftingLayoutGarden::OnFrame() {
  CraftingLayout::OnFrame();
  const uint32_t items = FirstStack(craftingItemsCollection.Get());
  const uint32_t ripe = FirstStack(craftingRewardItemsCollection.Get());
  // Both remembered numbers start at UINT32_MAX, so the first frame draws even an empty bed.
  if (items == _itemsCount && ripe == _rewardsCount) return;
  _itemsCount = items;
  _rewardsCount = ripe;
  for (size_t i = 0; i < yuccas.size(); ++i) {
    engine::GameObject* plant = yuccas[i].Get();
    if (plant == nullptr) continue;
    // Ripe plants take the lowest places: with 2 ripe and 3 seedlings, plants 0 and 1 are large, 2
    // to 4 small and the rest hidden.
    plant->transform().LocalScale(i < ripe ? bigYuccaScale : growthingYuccaScale);
    plant->SetActive(i < static_cast<uint64_t>(items) + ripe);
  }
}

ENGINE_REGISTER(CraftingLayoutGarden);
