#pragma once
// A broken generator the player repairs at the repair window: once repaired it is powered (its
// lights, smoke and animation), is no longer offered to the player and switches on its monster
// portal. It is kept by the location save as a door (powered = open); a powered generator
// restored on a later visit powers up again without its portal.
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/doors/DoorObject.h"

namespace engine {
class Animator;
class Light;
class ParticleSystem;
}  // namespace engine
class PortalTrap;

class GeneratorObject : public DoorObject {
 public:
  static constexpr float kPoweredIntensity = 25;

  static void Describe(engine::TypeDescription& t);

  // Replaces the door's own creation: broken exactly when it has a repair trigger; the family's
  // icon "icon_craft" when it is still empty.
  void OnCreate() override;
  // A broken generator opens the repair window for itself; otherwise nothing.
  void ApplyIteraction() override;
  void Repaired() override;
  void OpenDoorNoSound() override;

  std::vector<engine::Ref<engine::Light>> SpotLight;
  engine::Ref<::PortalTrap> PortalTrap;
  std::vector<engine::Ref<engine::ParticleSystem>> Smoke;
  engine::Ref<engine::Animator> GeneratorAnimator;

 private:
  void PowerUp();
};
