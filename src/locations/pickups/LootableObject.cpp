/*
 * Gives the item as one stack and removes the object shortly after. The inherited CheckInventory
 * calls this class's RoomTest and cached answer, so the check matches the whole stack that is
 * given.
 */
#include "locations/pickups/LootableObject.h"

#include "engine/Engine.h"
#include "inventory/framework/InventoryManager.h"
#include "locations/ClassInventoryCheck.h"
#include "locations/LootGiver.h"

ENGINE_REGISTER(LootableObject);

void LootableObject::Describe(engine::TypeDescription& t) {
  // Starts from InteractionObject's fields, not PickUpObject's, which is why Exp and pickupItem
  // are listed again.
  InteractionObject::Describe(t);
  t.Field("Exp", &LootableObject::Exp);
  t.Field("pickupItem", &LootableObject::pickupItem);
}

bool& LootableObject::canPickUp() { return ClassInventoryCheck::Answer<LootableObject>(); }

bool LootableObject::RoomTest() {
  return pickupItem.item && Velkin::Pallimor::InventoryManager::CanAddItem(*pickupItem.item);
}

void LootableObject::ApplyIteraction() {
  if (!canInteract || !CheckInventory() || !pickupItem.item) return;
  // A refused stack leaves the object usable and gives no experience.
  if (!LootGiver::GiveStack(pickupItem.item)) return;
  AddExperience();
  // At once, so a second use in the half second cannot add the item again.
  canInteract = false;
  engine().Remove(&gameObject(), kLootRemoveSeconds);
}
