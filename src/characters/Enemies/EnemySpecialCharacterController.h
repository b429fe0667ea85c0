#pragma once
// An enemy that cannot be worn down below a floor (a hit that would leave less restores its full
// health) and that heals itself 10 points every 10 s while its healing runs: the hunters of the
// noise waves.
#include <cstdint>

#include "characters/Enemies/EnemyCharacterController.h"
#include "engine/Routine.h"

class EnemySpecialCharacterController : public EnemyCharacterController {
 public:
  static constexpr float kHealingInterval = 10;
  static constexpr int32_t kHealingAmount = 10;

  static void Describe(engine::TypeDescription& t);

  int32_t TakeDamage(int32_t clearDamage, DamageType tDamage) override;
  // Starts the healing routine; a second call while it runs starts no second one.
  void StartPeriodicityHealing();
  // The routine ends at its next step.
  void StopPeriodicityHealing() { isHealing = false; }

  bool isImmortal = false;
  int32_t minHealth = 0;
  bool isHealing = false;

 private:
  engine::Routine Healing();
  engine::RoutineHandle healingRoutine_;
};
