/*
 * Opens the door with the forward bool when the player enters, and passes the backward bool as the
 * one that blocks it.
 */
#include "building/objects/BuildingDoorForwardWayController.h"

ENGINE_REGISTER(BuildingDoorForwardWayController);

void BuildingDoorForwardWayController::Describe(engine::TypeDescription& t) {
  BuildingDoorParts::Describe(t);
  t.Field("doorSoundOpen", &BuildingDoorForwardWayController::doorSoundOpen);
}

void BuildingDoorForwardWayController::OnContactEnter(const engine::Contact& contact) {
  if (IsPlayer(contact)) OpenFrom(kOpenForward, kOpenBackward, doorSoundOpen);
}
