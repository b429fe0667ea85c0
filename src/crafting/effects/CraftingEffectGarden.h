#pragma once
// The garden bed: one plant per ripe or growing crop of the record's first output, ripe ones
// first, each under the plant position of its number. The plants are made again only when the
// crop, the ripe or the growing number changes; a crop beyond the positions gets no plant.
#include <cstdint>
#include <vector>

#include "crafting/effects/CraftingEffect.h"
#include "crafting/effects/ItemOnGarden.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class CraftingEffectGarden : public CraftingEffect {
 public:
  static void Describe(engine::TypeDescription& t);
  void ShowEffect() override;

  std::vector<ItemOnGarden> itemsOnGarden;
  std::vector<engine::Ref<engine::GameObject>> itemPositions;
  uint32_t _id = UINT32_MAX;
  uint32_t _rewardsCount = UINT32_MAX;
  uint32_t _itemsCount = UINT32_MAX;
};
