#pragma once
// A berry bush: one press gives a handful of berries (single units) and experience once; the
// berries on the bush go, the bush stays bare, untagged, with its markers off.
#include <cstdint>

#include "engine/Ref.h"
#include "locations/pickups/PickUpObject.h"

class BushObject : public PickUpObject {
 public:
  static void Describe(engine::TypeDescription& t);
  bool& canPickUp() override;

  // Also makes the bush a pick-up, whatever the document says.
  void OnCreate() override;
  void ApplyIteraction() override;

  // The berries shown on the bush.
  engine::Ref<engine::GameObject> BerryObject;
  // Units per harvest.
  uint32_t itemCount = 3;
};
