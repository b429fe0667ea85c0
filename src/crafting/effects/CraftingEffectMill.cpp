/*
 * Passes one reading of IsCrafting() to both the blades and the sound; the sound follows it even
 * when no blades are set.
 */
#include "crafting/effects/CraftingEffectMill.h"

#include "engine/TypeRegistry.h"

void CraftingEffectMill::Describe(engine::TypeDescription& t) {
  CraftingEffect::Describe(t);
  t.Field("rotorBlades", &CraftingEffectMill::rotorBlades);
}

void CraftingEffectMill::ShowEffect() {
  const bool crafting = IsCrafting();
  if (TurningObject* blades = rotorBlades.Get(); blades != nullptr && blades->Enabled() != crafting)
    blades->Enabled(crafting);
  SetActiveSound(crafting);
}

ENGINE_REGISTER(CraftingEffectMill);
