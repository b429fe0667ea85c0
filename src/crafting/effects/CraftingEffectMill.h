#pragma once
// The mill: its rotor blades turn and the work sound plays while it crafts.
#include "crafting/effects/CraftingEffect.h"
#include "engine/Ref.h"
#include "locations/TurningObject.h"

class CraftingEffectMill : public CraftingEffect {
 public:
  static void Describe(engine::TypeDescription& t);
  void ShowEffect() override;

  engine::Ref<TurningObject> rotorBlades;
};
