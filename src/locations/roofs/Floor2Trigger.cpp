/*
 * Acts on contacts tagged Player, and looks the FloorController up at each entry instead of
 * holding a pointer to it.
 */
#include "locations/roofs/Floor2Trigger.h"

#include "engine/GameObject.h"
#include "locations/roofs/FloorController.h"

ENGINE_REGISTER(Floor2Trigger);

void Floor2Trigger::Describe(engine::TypeDescription&) {}

void Floor2Trigger::OnContactEnter(const engine::Contact& contact) {
  if (contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  if (FloorController* floors = FloorController::Instance()) floors->ShowFloor2();
}
