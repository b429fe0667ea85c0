/*
 * Adds one field to the deposit's description and supplies the flag that the inherited
 * CheckInventory reaches through ClassCanPickUp.
 */
#include "locations/gathering/IronMineObject.h"

#include "locations/ClassInventoryCheck.h"

ENGINE_REGISTER(IronMineObject);

void IronMineObject::Describe(engine::TypeDescription& t) {
  MiningObject::Describe(t);
  t.Field("InteractionDistance", &IronMineObject::InteractionDistance);
}

bool& IronMineObject::canPickUp() { return ClassInventoryCheck::Answer<IronMineObject>(); }
