/*
 * Gates the inherited melee hit on the distance between the two transforms, measured at the moment
 * Hit is called.
 */
#include "characters/Enemies/BossCharacterController.h"

#include "characters/EnemyMovementController.h"
#include "engine/math/Math.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(BossCharacterController);

void BossCharacterController::Describe(engine::TypeDescription& t) { EnemyCharacterController::Describe(t); }

void BossCharacterController::Hit() {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr || !movementController) return;
  const float distance = engine::math::Distance(transform().Position(), player->transform().Position());
  // A distance equal to CloseAttackRange still lands; the base Hit then does its own checks for a
  // dead player or boss.
  if (distance <= movementController->CloseAttackRange) EnemyCharacterController::Hit();
}
