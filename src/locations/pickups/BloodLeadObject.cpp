/*
 * Overrides one accessor so the inherited check caches under this class.
 */
#include "locations/pickups/BloodLeadObject.h"

#include "locations/ClassInventoryCheck.h"

ENGINE_REGISTER(BloodLeadObject);

bool& BloodLeadObject::canPickUp() { return ClassInventoryCheck::Answer<BloodLeadObject>(); }
