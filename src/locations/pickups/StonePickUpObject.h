#pragma once
// A loose stone of the pick-up tutorial, with the statics of its own class.
#include "locations/pickups/TutorialPickUpObject.h"

class StonePickUpObject : public TutorialPickUpObject {
 public:
  bool& canPickUp() override;
  Tutorial& tutorial() override;
};
