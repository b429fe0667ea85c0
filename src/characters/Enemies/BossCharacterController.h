#pragma once
// A boss whose blows land only while the player stands within its close-attack reach.
#include "characters/Enemies/EnemyCharacterController.h"

class BossCharacterController : public EnemyCharacterController {
 public:
  static void Describe(engine::TypeDescription& t);

  // Farther than the reach the blow is lost, without sound or report.
  void Hit() override;
};
