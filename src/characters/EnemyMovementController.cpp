#include "characters/EnemyMovementController.h"

ENGINE_REGISTER(EnemyMovementController);

void EnemyMovementController::Describe(engine::TypeDescription& t) {
  BaseMovementController::Describe(t);
  t.Field("isHunting", &EnemyMovementController::isHunting);
}
