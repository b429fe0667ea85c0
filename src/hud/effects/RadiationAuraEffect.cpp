#include "hud/effects/RadiationAuraEffect.h"

#include "engine/TypeRegistry.h"

void RadiationAuraEffect::Describe(engine::TypeDescription& t) {
  t.Method("StartAuraEffect", &RadiationAuraEffect::StartAuraEffect);
  t.Method("StopAuraEffect", &RadiationAuraEffect::StopAuraEffect);
}

ENGINE_REGISTER(RadiationAuraEffect);
