/*
 * Powers a radio station up along one path: Repaired goes through OpenDoorNoSound, which starts
 * the animators and then marks the machine as an open door out of the player's reach.
 */
#include "locations/machines/RadioStationObject.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "locations/machines/RepairableMachine.h"

ENGINE_REGISTER(RadioStationObject);

void RadioStationObject::Describe(engine::TypeDescription& t) {
  DoorObject::Describe(t);
  t.Field("RadioStationAnimator", &RadioStationObject::RadioStationAnimator);
}

void RadioStationObject::OnCreate() { CreateInteracting(kMachineIcon); }

// Use tests the broken flag itself, so no check is needed here.
void RadioStationObject::ApplyIteraction() { RepairableMachine::Use(*this); }

// A repair powers it up as a restore does; a station has no portal.
void RadioStationObject::Repaired() { RadioStationObject::OpenDoorNoSound(); }

void RadioStationObject::OpenDoorNoSound() {
  PowerUp();
  RepairableMachine::MarkPowered(*this);
}

void RadioStationObject::PowerUp() {
  // Empty references in the list are skipped, and the other animators still start.
  for (const auto& animator : RadioStationAnimator) {
    if (auto* a = animator.Get()) a->SetTrigger("StartAnimation");
  }
}
