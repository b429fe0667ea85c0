/*
 * Keeps the area flag from contact reports: an enemy staying clears it, an enemy leaving sets it,
 * and objects with other tags leave it as it is.
 */
#include "characters/Spawners/SpawnPointController.h"

#include "engine/GameObject.h"

ENGINE_REGISTER(SpawnPointController);

void SpawnPointController::Describe(engine::TypeDescription& /*t*/) {}

void SpawnPointController::OnContactStay(const engine::Contact& contact) {
  if (contact.other != nullptr && contact.other->CompareTag("Enemy")) _areaFree = false;
}

void SpawnPointController::OnContactExit(const engine::Contact& contact) {
  if (contact.other != nullptr && contact.other->CompareTag("Enemy")) _areaFree = true;
}
