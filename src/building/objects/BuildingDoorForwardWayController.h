#pragma once
// The opening volume on the forward side of a built door: the player entering it opens the door
// with "IsOpenForward", unless it already stands open from the other side.
#include "building/objects/BuildingDoorParts.h"

class BuildingDoorForwardWayController : public BuildingDoorParts {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnContactEnter(const engine::Contact& contact) override;

  engine::AudioClipPtr doorSoundOpen;
};
