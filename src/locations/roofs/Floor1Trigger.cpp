/*
 * Passes the player's entry into this volume on to the current FloorController as a request for
 * floor 1, ignoring other objects.
 */
#include "locations/roofs/Floor1Trigger.h"

#include "engine/GameObject.h"
#include "locations/roofs/FloorController.h"

ENGINE_REGISTER(Floor1Trigger);

void Floor1Trigger::Describe(engine::TypeDescription&) {}

void Floor1Trigger::OnContactEnter(const engine::Contact& contact) {
  if (contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  if (FloorController* floors = FloorController::Instance()) floors->ShowFloor1();
}
