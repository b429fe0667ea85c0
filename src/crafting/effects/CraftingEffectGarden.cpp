/*
 * Turns the station's record into plant objects on the bed. ShowEffect works out a crop id with
 * its ripe and growing numbers and compares them with those of the last build. On a difference it
 * removes the old plants and instantiates new ones from the templates of the matching row.
 */
#include "crafting/effects/CraftingEffectGarden.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "inventory/items/InventoryItemBase.h"

void CraftingEffectGarden::Describe(engine::TypeDescription& t) {
  CraftingEffect::Describe(t);
  t.Field("itemsOnGarden", &CraftingEffectGarden::itemsOnGarden);
  t.Field("itemPositions", &CraftingEffectGarden::itemPositions);
}

void CraftingEffectGarden::ShowEffect() {
  uint32_t id = 0, ripe = 0, growing = 0;
  if (const auto& state = State(); state && !state->rewardsForCraft.empty()) {
    const auto& first = state->rewardsForCraft.front();
    const uint32_t possible = Possible();
    const uint32_t done = std::min(possible, Elapsed());
    const auto capped = [](uint64_t n) { return static_cast<uint32_t>(std::min<uint64_t>(n, UINT32_MAX)); };
    id = first.id;
    // Finished crafts ripen on top of the stored count: with count 2, countForOne 3, 4 possible
    // and 1 done, 2 + 3 = 5 are ripe and 3 * 3 = 9 still grow. The 64-bit results are capped, so
    // large numbers do not wrap round to small ones.
    ripe = capped(first.count + static_cast<uint64_t>(first.countForOne) * done);
    growing = capped(static_cast<uint64_t>(first.countForOne) * (possible - done));
  }
  // The fields start at UINT32_MAX, so the first call passes this test even when there is no
  // record and all three values are 0.
  if (id == _id && ripe == _rewardsCount && growing == _itemsCount) return;
  _id = id;
  _rewardsCount = ripe;
  _itemsCount = growing;
  for (auto& row : itemsOnGarden) {
    for (const auto& plant : row.items) {
      if (engine::GameObject* made = plant.Get()) {
        made->SetParent(nullptr);
        engine::Remove(made);
      }
    }
    // Rows of other crops are emptied too, before the id test, so the former crop's plants go
    // away.
    row.items.clear();
    if (!row.inventoryItem.item || row.inventoryItem.item->ID() != id) continue;
    const uint64_t plants = std::min<uint64_t>(static_cast<uint64_t>(ripe) + growing, itemPositions.size());
    for (uint64_t n = 0; n < plants; ++n) {
      engine::GameObject* place = itemPositions[n].Get();
      // An empty position uses up its number; its plant is left out, not moved to the next place.
      if (place == nullptr) continue;
      const std::string& kind = n < ripe ? row.Ripe : row.Growthing;
      engine::GameObject* plant = engine().Templates().Instantiate(kind, place);
      if (plant == nullptr) continue;
      plant->transform().LocalPosition(glm::vec3(0));
      row.items.emplace_back(plant);
    }
  }
}

ENGINE_REGISTER(CraftingEffectGarden);
