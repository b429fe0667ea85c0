#pragma once
// An iron deposit: a deposit under a class of its own, so iron deposits share their cached room
// answer only with each other.
#include "locations/gathering/MiningObject.h"

class IronMineObject : public MiningObject {
 public:
  static void Describe(engine::TypeDescription& t);
  static bool& canPickUp();

  float InteractionDistance = 0;  // read by nothing

 protected:
  bool& ClassCanPickUp() override { return canPickUp(); }
};
