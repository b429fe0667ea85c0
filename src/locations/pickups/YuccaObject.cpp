/*
 * Requires both item rows, product and seeds, before a yucca can be used, and draws for one extra
 * seed after the picking.
 */
#include "locations/pickups/YuccaObject.h"

#include "locations/ClassInventoryCheck.h"
#include "locations/LootGiver.h"
#include "platform/Services.h"

ENGINE_REGISTER(YuccaObject);

void YuccaObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("InteractionDistance", &YuccaObject::InteractionDistance);
  t.Field("Exp", &YuccaObject::Exp);
  t.Field("pickupItem", &YuccaObject::pickupItem);
  t.Field("pickupSeeds", &YuccaObject::pickupSeeds);
}

bool& YuccaObject::canPickUp() { return ClassInventoryCheck::Answer<YuccaObject>(); }

// The rows are tested first, so the inherited room test runs only when both are filled.
bool YuccaObject::RoomTest() { return pickupItem.item && pickupSeeds.item && PickUpObject::RoomTest(); }

bool YuccaObject::MayPickUp() { return canPickUp() && pickupItem.item && pickupSeeds.item; }

void YuccaObject::AfterPickUp() {
  // A draw of 0.5 returns here and 0.7 goes on to the seed; without installed services there is no
  // draw and no seed.
  if (!platform::Installed() || platform::Current().Random().Value() < kSeedChance) return;
  LootGiver::GiveUnits(pickupSeeds.item, 1);
}
