#pragma once
// A pick-up that gives its item at its current stack size: experience and the add, no analytics
// line and no pop-up; the object goes half a second later.
#include "locations/pickups/PickUpObject.h"

class LootableObject : public PickUpObject {
 public:
  static constexpr float kLootRemoveSeconds = 0.5f;

  static void Describe(engine::TypeDescription& t);
  bool& canPickUp() override;
  void ApplyIteraction() override;

 protected:
  // The item with its whole stack must fit.
  bool RoomTest() override;
};
