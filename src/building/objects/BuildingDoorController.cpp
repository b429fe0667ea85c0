/*
 * Shuts the door when the player leaves, trying both sides because the contact does not tell which
 * one is open.
 */
#include "building/objects/BuildingDoorController.h"

ENGINE_REGISTER(BuildingDoorController);

void BuildingDoorController::Describe(engine::TypeDescription& t) {
  BuildingDoorParts::Describe(t);
  t.Field("doorSoundClose", &BuildingDoorController::doorSoundClose);
}

void BuildingDoorController::OnContactExit(const engine::Contact& contact) {
  if (!IsPlayer(contact)) return;
  Shut(kOpenForward);
  Shut(kOpenBackward);
}

void BuildingDoorController::Shut(std::string_view side) {
  engine::Animator* animator = doorAnimator.Get();
  // A side that is not open is skipped, so leaving a shut door makes no sound.
  if (animator == nullptr || !animator->GetBool(side)) return;
  animator->SetBool(side, false);
  Play(doorSoundClose);
  if (passageWay) passageWay->SetActive(true);
}
