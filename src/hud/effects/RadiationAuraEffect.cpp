#include "hud/effects/RadiationAuraEffect.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

void RadiationAuraEffect::Describe(engine::TypeDescription& t) {
  t.Method("StartAuraEffect", &RadiationAuraEffect::StartAuraEffect);
  t.Method("StopAuraEffect", &RadiationAuraEffect::StopAuraEffect);
  t.Method("StartRadiationAuraEffect", &RadiationAuraEffect::StartRadiationAuraEffect);
  t.Method("StopRadiationAuraEffect", &RadiationAuraEffect::StopRadiationAuraEffect);
  t.Field("radiationAuraEffect", &RadiationAuraEffect::radiationAuraEffect);
}

ENGINE_REGISTER(RadiationAuraEffect);
