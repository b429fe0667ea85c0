#pragma once
// A yucca: picked like any loose item, and two harvests in five also give a seed. Without its
// product or its seeds it is never usable.
#include "locations/pickups/PickUpObject.h"

class YuccaObject : public PickUpObject {
 public:
  // Draws at or above this give a seed.
  static constexpr float kSeedChance = 0.6f;

  static void Describe(engine::TypeDescription& t);
  bool& canPickUp() override;

  // Nothing reads it; documents set it.
  float InteractionDistance = 0;
  Tessaro::Inventory::ItemRow pickupSeeds;

 protected:
  bool RoomTest() override;
  // The class's cached answer, without a fresh check.
  bool MayPickUp() override;
  void AfterPickUp() override;
};
