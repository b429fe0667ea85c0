#pragma once
// The mover of a turret: turrets never move; it is there so that the character's mover is found.
#include "characters/BaseMovementController.h"

class TurretMovementController : public BaseMovementController {
 public:
  static void Describe(engine::TypeDescription& t);
};
