#include "hud/effects/AuraEffect.h"

#include "engine/TypeRegistry.h"

void AuraEffect::Describe(engine::TypeDescription& t) {
  t.Field("auraEffect", &AuraEffect::auraEffect);
  t.Method("StartAuraEffect", &AuraEffect::StartAuraEffect);
  t.Method("StopAuraEffect", &AuraEffect::StopAuraEffect);
}

ENGINE_REGISTER(AuraEffect);
