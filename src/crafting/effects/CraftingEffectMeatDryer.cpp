/*
 * Switches one model on or off from the station's record, touching the object only when its active
 * state differs from the wanted one.
 */
#include "crafting/effects/CraftingEffectMeatDryer.h"

#include <algorithm>

#include "engine/TypeRegistry.h"

void CraftingEffectMeatDryer::Describe(engine::TypeDescription& t) {
  CraftingEffect::Describe(t);
  t.Field("meatModelPart", &CraftingEffectMeatDryer::meatModelPart);
}

void CraftingEffectMeatDryer::ShowEffect() {
  bool shown = false;
  if (const auto& state = State()) {
    // An output entry with count 0 is no dried meat, and without a record the model stays hidden.
    shown =
        PossibleByInputs() != 0 || std::any_of(state->rewardsForCraft.begin(), state->rewardsForCraft.end(),
                                               [](const auto& item) { return item.count != 0; });
  }
  if (engine::GameObject* meat = meatModelPart.Get(); meat != nullptr && meat->ActiveSelf() != shown)
    meat->SetActive(shown);
}

ENGINE_REGISTER(CraftingEffectMeatDryer);
