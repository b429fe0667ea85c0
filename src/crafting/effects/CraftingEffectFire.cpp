/*
 * Keeps a particle fire and its light in step with the station's work. ShowEffect passes
 * IsCrafting() on to SetStateFire, which starts or stops both together, while OnCreate leaves the
 * light dark until the first start.
 */
#include "crafting/effects/CraftingEffectFire.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

void CraftingEffectFire::Describe(engine::TypeDescription& t) {
  CraftingEffect::Describe(t);
  t.Field("_fire", &CraftingEffectFire::_fire);
  t.Field("_light", &CraftingEffectFire::_light);
}

void CraftingEffectFire::OnCreate() {
  CraftingEffect::OnCreate();
  if (engine::Light* light = _light.Get()) {
    light->gameObject().SetActive(true);
    light->Enabled(false);
  }
}

void CraftingEffectFire::ShowEffect() {
  if (_fire) SetStateFire(IsCrafting());
}

void CraftingEffectFire::SetStateFire(bool burning) {
  engine::ParticleSystem* fire = _fire.Get();
  if (fire == nullptr) return;
  // The particle system's own playing state decides whether anything changes, so a repeated call
  // with the same value neither restarts the fire nor touches the light.
  if (burning && !fire->IsPlaying()) {
    fire->Play(true);
    if (engine::Light* light = _light.Get()) light->Enabled(true);
  } else if (!burning && fire->IsPlaying()) {
    fire->Stop(true);
    if (engine::Light* light = _light.Get()) light->Enabled(false);
  }
}

ENGINE_REGISTER(CraftingEffectFire);
