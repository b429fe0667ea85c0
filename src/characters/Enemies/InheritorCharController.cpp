/*
 * Looks up the wave mover once at the start and lets Hit through only while its isPlayer is set;
 * without a mover, Hit does nothing.
 */
#include "characters/Enemies/InheritorCharController.h"

#include "characters/Wave/AdditionalControllerZombieWave.h"
#include "engine/GameObject.h"

ENGINE_REGISTER(InheritorCharController);

void InheritorCharController::Describe(engine::TypeDescription& t) { EnemyCharacterController::Describe(t); }

void InheritorCharController::OnBegin() {
  EnemyCharacterController::OnBegin();
  aControllerScript = gameObject().GetComponent<AdditionalControllerZombieWave>();
}

void InheritorCharController::Hit() {
  if (aControllerScript && aControllerScript->isPlayer) EnemyCharacterController::Hit();
}
