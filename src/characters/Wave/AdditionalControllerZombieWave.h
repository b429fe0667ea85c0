#pragma once
// The mover of the zombies of the wave on the home base. So far what their blows ask of it:
// whether its last contact was with the player; the wave fills in the rest.
#include "characters/EnemyMovementController.h"

class AdditionalControllerZombieWave : public EnemyMovementController {
 public:
  static void Describe(engine::TypeDescription& t);

  // The last contact was with the object tagged "Player".
  bool isPlayer = false;
};
