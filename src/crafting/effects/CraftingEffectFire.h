#pragma once
// The fire: its particles burn and its light shines while it crafts.
#include "crafting/effects/CraftingEffect.h"
#include "engine/Ref.h"

namespace engine {
class Light;
class ParticleSystem;
}  // namespace engine

class CraftingEffectFire : public CraftingEffect {
 public:
  static void Describe(engine::TypeDescription& t);
  // The light's object is shown with the light itself off.
  void OnCreate() override;
  void ShowEffect() override;
  void SetStateFire(bool burning);

  engine::Ref<engine::ParticleSystem> _fire;
  engine::Ref<engine::Light> _light;
};
