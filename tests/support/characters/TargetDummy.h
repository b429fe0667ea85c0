#pragma once
// A character that stands and keeps its path distance to the player, as the enemies and animals
// of later issues do: at its first frame its mover stands still (the obstacle, where it has one,
// takes the agent's place) and the distance routine starts; its full health is its start health.
// It notes every damage it takes, with its type, and loses that much health.
// Scene documents name it "TargetDummy".
#include <cstdint>
#include <utility>
#include <vector>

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
  int32_t TakeDamage(int32_t damage, DamageType type) override {
    taken.emplace_back(damage, type);
    Health(Health() - damage);
    return damage;
  }

  std::vector<std::pair<int32_t, DamageType>> taken;

  engine::RoutineHandle distanceRoutine;
};

}  // namespace vorlane::testing

// Registered below the lines of the other support headers' registrations, whose names are
// their line numbers.
ENGINE_REGISTER_AS(vorlane::testing::TargetDummy, "TargetDummy");
