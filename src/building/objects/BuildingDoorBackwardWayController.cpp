/*
 * Opens the door with the backward bool when the player enters, and passes the forward bool as the
 * one that blocks it.
 */
#include "building/objects/BuildingDoorBackwardWayController.h"

ENGINE_REGISTER(BuildingDoorBackwardWayController);

void BuildingDoorBackwardWayController::Describe(engine::TypeDescription& t) {
  BuildingDoorParts::Describe(t);
  t.Field("doorSoundOpen", &BuildingDoorBackwardWayController::doorSoundOpen);
}

void BuildingDoorBackwardWayController::OnContactEnter(const engine::Contact& contact) {
  if (IsPlayer(contact)) OpenFrom(kOpenBackward, kOpenForward, doorSoundOpen);
}
