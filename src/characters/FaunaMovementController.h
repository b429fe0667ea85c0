#pragma once
// The movement controller of animals. So far only its type: the home-cleared watch leaves
// animals out of the enemies the player must kill.
#include "characters/BaseMovementController.h"

class FaunaMovementController : public BaseMovementController {
 public:
  static void Describe(engine::TypeDescription& t) { BaseMovementController::Describe(t); }
};
