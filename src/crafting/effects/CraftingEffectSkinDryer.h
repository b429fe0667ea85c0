#pragma once
// The skin dryer: the model of the skin its first output names.
#include <vector>

#include "crafting/effects/CraftingEffect.h"
#include "crafting/effects/ItemOnSkinDryer.h"

class CraftingEffectSkinDryer : public CraftingEffect {
 public:
  static void Describe(engine::TypeDescription& t);
  void ShowEffect() override;

  std::vector<ItemOnSkinDryer> itemsOnSkinDryer;
};
