/*
 * Describes one object reference and two callable hooks to the type registry, and holds no
 * behaviour of its own.
 */
#include "characters/Enemies/RedPlasmaGunEffect.h"

ENGINE_REGISTER(RedPlasmaGunEffect);

void RedPlasmaGunEffect::Describe(engine::TypeDescription& t) {
  t.Field("redPlasmaGunEffect", &RedPlasmaGunEffect::redPlasmaGunEffect);
  t.Method("StartRedPlasmaGunEffect", &RedPlasmaGunEffect::StartRedPlasmaGunEffect);
  t.Method("StopRedPlasmaGunEffect", &RedPlasmaGunEffect::StopRedPlasmaGunEffect);
}
