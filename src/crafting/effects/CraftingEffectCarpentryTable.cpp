/*
 * Drives the saw and the work sound from a single IsCrafting answer, so both agree within a pass.
 */
#include "crafting/effects/CraftingEffectCarpentryTable.h"

#include "engine/TypeRegistry.h"

void CraftingEffectCarpentryTable::Describe(engine::TypeDescription& t) {
  // Keeps the base's MarkArrows among the described fields.
  CraftingEffect::Describe(t);
  t.Field("saw", &CraftingEffectCarpentryTable::saw);
}

void CraftingEffectCarpentryTable::ShowEffect() {
  const bool crafting = IsCrafting();
  if (TurningObject* turning = saw.Get(); turning != nullptr && turning->Enabled() != crafting)
    turning->Enabled(crafting);
  SetActiveSound(crafting);
}

ENGINE_REGISTER(CraftingEffectCarpentryTable);
