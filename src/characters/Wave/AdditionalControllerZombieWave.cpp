#include "characters/Wave/AdditionalControllerZombieWave.h"

ENGINE_REGISTER(AdditionalControllerZombieWave);

void AdditionalControllerZombieWave::Describe(engine::TypeDescription& t) {
  EnemyMovementController::Describe(t);
  t.Field("isPlayer", &AdditionalControllerZombieWave::isPlayer);
}
