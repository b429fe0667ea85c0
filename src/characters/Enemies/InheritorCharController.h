#pragma once
// A zombie of the wave on the home base: its blows land only while its wave mover touches the
// player (blows at walls are the mover's own).
#include "characters/Enemies/EnemyCharacterController.h"
#include "engine/Ref.h"

class AdditionalControllerZombieWave;

class InheritorCharController : public EnemyCharacterController {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void Hit() override;

  engine::Ref<AdditionalControllerZombieWave> aControllerScript;
};
