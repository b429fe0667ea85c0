#pragma once
// A loose log of the pick-up tutorial, with the statics of its own class.
#include "locations/pickups/TutorialPickUpObject.h"

class PineLogPickUpObject : public TutorialPickUpObject {
 public:
  bool& canPickUp() override;
  Tutorial& tutorial() override;
};
