#pragma once
// A character that stands and keeps its path distance to the player, as the enemies and animals
// of later issues do: at its first frame its mover stands still (the obstacle, where it has one,
// takes the agent's place) and the distance routine starts; its full health is its start health.
// Scene documents name it "TargetDummy".
#include "characters/BaseCharacterController.h"
#include "characters/BaseMovementController.h"

namespace vorlane::testing {

class TargetDummy : public BaseCharacterController {
 public:
  void OnBegin() override {
    BaseCharacterController::OnBegin();
    if (BaseMovementController* mover = MovementController()) mover->Stop();
    distanceRoutine = StartRoutine(CalculateDistanceToPlayer());
  }
  void SetStartHealth() override { Health(StartHealth); }

  engine::RoutineHandle distanceRoutine;
};

}  // namespace vorlane::testing

ENGINE_REGISTER_AS(vorlane::testing::TargetDummy, "TargetDummy");
