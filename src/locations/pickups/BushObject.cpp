/*
 * Replaces the pick-up's single item and removal with a harvest that leaves the bush object
 * standing. The inherited inventory check runs first, and clearing canInteract at the end makes
 * every later press return at once.
 */
#include "locations/pickups/BushObject.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "locations/ClassInventoryCheck.h"
#include "locations/LootGiver.h"
#include "player/ResourceController.h"
#include "worldmap/MapMarker.h"

ENGINE_REGISTER(BushObject);

void BushObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("Exp", &BushObject::Exp);
  t.Field("pickupItem", &BushObject::pickupItem);
  t.Field("BerryObject", &BushObject::BerryObject);
  t.Count("itemCount", &BushObject::itemCount);
}

bool& BushObject::canPickUp() { return ClassInventoryCheck::Answer<BushObject>(); }

void BushObject::OnCreate() {
  PickUpObject::OnCreate();
  interactionType = InteractionType::PickUp;
}

void BushObject::ApplyIteraction() {
  if (!canInteract || !CheckInventory() || !pickupItem.item) return;
  // Not one berry taken: the bush stays ripe.
  if (itemCount > 0 && LootGiver::GiveUnits(pickupItem.item, itemCount).added == 0) return;
  AddExperience();
  if (BerryObject) engine().Remove(BerryObject.Get(), kRemoveSeconds);
  if (auto* radar = gameObject().GetComponent<MapMarker>()) radar->hide();
  if (ResourceController* marker = GetResourceController()) marker->SetOff();
  gameObject().Tag("Untagged");
  canInteract = false;
}
