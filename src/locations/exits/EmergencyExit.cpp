/*
 * Filters contacts by the tag of the colliding object and forwards the player's to the referenced
 * door's OpenDoor; an unset reference leaves the contact without effect.
 */
#include "locations/exits/EmergencyExit.h"

#include "engine/Contact.h"
#include "engine/GameObject.h"
#include "locations/doors/CardAccessObject.h"

ENGINE_REGISTER(EmergencyExit);

void EmergencyExit::Describe(engine::TypeDescription& t) {
  t.Field("cardAccessObject", &EmergencyExit::cardAccessObject);
}

void EmergencyExit::OnContactEnter(const engine::Contact& contact) {
  if (contact.other == nullptr || contact.other->Tag() != "Player") return;
  if (CardAccessObject* door = cardAccessObject.Get()) door->OpenDoor();
}
