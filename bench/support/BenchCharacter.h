#pragma once
// A standing character that keeps its path distance to the player, as enemies and animals do.
#include "characters/BaseCharacterController.h"

namespace bench {

class BenchCharacter : public BaseCharacterController {
 public:
  void OnBegin() override {
    BaseCharacterController::OnBegin();
    StartRoutine(CalculateDistanceToPlayer());
  }
};

}  // namespace bench
