#pragma once
// A broken radio station the player repairs at the repair window: once repaired its animators
// start ("StartAnimation") and it is no longer offered to the player. The location save keeps
// it as a door (powered = open); restored powered, it starts its animation again.
#include <vector>

#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/doors/DoorObject.h"

namespace engine {
class Animator;
}

class RadioStationObject : public DoorObject {
 public:
  static void Describe(engine::TypeDescription& t);

  // Replaces the door's own creation: broken exactly when it has a repair trigger; the family's
  // icon "icon_craft" when it is still empty.
  void OnCreate() override;
  // A broken station opens the repair window for itself; otherwise nothing.
  void ApplyIteraction() override;
  void Repaired() override;
  void OpenDoorNoSound() override;

  // May be empty.
  std::vector<engine::Ref<engine::Animator>> RadioStationAnimator;

 private:
  void PowerUp();
};
