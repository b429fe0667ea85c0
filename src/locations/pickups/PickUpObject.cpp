/*
 * Carries out a one-press pick-up in steps that subclasses can change. ApplyIteraction asks
 * MayPickUp, adds one unit, and only then runs the hooks, grants experience and schedules the
 * removal.
 */
#include "locations/pickups/PickUpObject.h"

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "locations/ClassInventoryCheck.h"
#include "locations/LootGiver.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(PickUpObject);

void PickUpObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("Exp", &PickUpObject::Exp);
  t.Field("pickupItem", &PickUpObject::pickupItem);
  t.Field("requiredInstrument", &PickUpObject::requiredInstrument);
}

void PickUpObject::OnCreate() {
  if (InteractionIcon()) return;
  if (engine::Resources* resources = engine::Resources::Current())
    InteractionIcon() = resources->LoadSprite("icon_hand");
}

bool& PickUpObject::canPickUp() { return ClassInventoryCheck::Answer<PickUpObject>(); }

bool PickUpObject::RoomTest() { return LootGiver::HasRoomFor(pickupItem.item); }

void PickUpObject::AddExperience() const {
  if (auto* game = GameManager::Instance()) game->AddExperience(Exp);
}

bool PickUpObject::CheckInventory() {
  // Both the cached answer and the room test are virtual, so a kind that overrides only RoomTest
  // would share its cache with this class.
  return ClassInventoryCheck::Check(canPickUp(), [this] { return RoomTest(); });
}

void PickUpObject::ApplyIteraction() {
  if (!canInteract || !MayPickUp() || !pickupItem.item) return;
  // A refused add changes nothing: the object stays for a later try.
  if (LootGiver::GiveUnits(pickupItem.item, 1).added == 0) return;
  PickedUp();
  AddExperience();
  // The object lasts another second after the pick-up, so further presses must be blocked now.
  // AfterPickUp still runs within this call.
  canInteract = false;
  engine().Remove(&gameObject(), kRemoveSeconds);
  AfterPickUp();
}
