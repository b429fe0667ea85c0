#pragma once
// The movement controller of hostile creatures. So far its type and its hunting flag: the
// distance routine of the character base treats idle enemy movers apart from hunting ones.
#include "characters/BaseMovementController.h"

class EnemyMovementController : public BaseMovementController {
 public:
  static void Describe(engine::TypeDescription& t);

  // The enemy hunts the player; counted in the player's HuntingEnemiesCount.
  bool isHunting = false;
};
