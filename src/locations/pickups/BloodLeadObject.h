#pragma once
// A plain pick-up under a class of its own, so it keeps its own cached inventory answer.
#include "locations/pickups/PickUpObject.h"

class BloodLeadObject : public PickUpObject {
 public:
  bool& canPickUp() override;
};
