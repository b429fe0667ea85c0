#pragma once
// The meat dryer: its meat hangs while there is work to do or dried meat to take.
#include "crafting/effects/CraftingEffect.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class CraftingEffectMeatDryer : public CraftingEffect {
 public:
  static void Describe(engine::TypeDescription& t);
  void ShowEffect() override;

  engine::Ref<engine::GameObject> meatModelPart;
};
