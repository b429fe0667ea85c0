/*
 * Passes the immortal floor into the shared armour path and runs the healing as a loop in a
 * routine. The start and stop methods steer that loop only through isHealing, which it tests
 * before each wait.
 */
#include "characters/Enemies/EnemySpecialCharacterController.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "hud/FloatingTextController.h"

ENGINE_REGISTER(EnemySpecialCharacterController);

void EnemySpecialCharacterController::Describe(engine::TypeDescription& t) {
  EnemyCharacterController::Describe(t);
  t.Field("isImmortal", &EnemySpecialCharacterController::isImmortal);
  t.Field("minHealth", &EnemySpecialCharacterController::minHealth);
  t.Method("StartPeriodicityHealing", &EnemySpecialCharacterController::StartPeriodicityHealing);
  t.Method("StopPeriodicityHealing", &EnemySpecialCharacterController::StopPeriodicityHealing);
}

int32_t EnemySpecialCharacterController::TakeDamage(int32_t clearDamage, DamageType tDamage) {
  return TakeArmouredDamage(clearDamage, tDamage, isImmortal, minHealth);
}

void EnemySpecialCharacterController::StartPeriodicityHealing() {
  // Set before the running check, so a stop followed quickly by a start keeps the old routine
  // going if it has not yet seen the flag go false.
  isHealing = true;
  if (healingRoutine_.IsRunning()) return;
  healingRoutine_ = StartRoutine(Healing());
}

engine::Routine EnemySpecialCharacterController::Healing() {
  co_await engine::NextFrame{};
  while (isHealing) {
    co_await engine::WaitSeconds{kHealingInterval};
    // Death ends the loop, while full health only skips a turn and leaves it waiting for the next
    // wound.
    if (Health() <= 0) {
      isHealing = false;
    } else if (Health() < StartHealth) {
      // Capped at the missing health: with StartHealth 100, health 95 gains 5 and health 80 gains
      // 10.
      const int32_t heal = std::min(StartHealth - Health(), kHealingAmount);
      Health(Health() + heal);
      FloatingTextController::CreateFloatingText("+ " + std::to_string(heal), &transform());
    }
  }
}
