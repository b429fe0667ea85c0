/*
 * Supplies its own type as the template key, giving stones tutorial flags apart from other
 * classes.
 */
#include "locations/pickups/StonePickUpObject.h"

#include "locations/ClassInventoryCheck.h"

ENGINE_REGISTER(StonePickUpObject);

bool& StonePickUpObject::canPickUp() { return ClassInventoryCheck::Answer<StonePickUpObject>(); }

TutorialPickUpObject::Tutorial& StonePickUpObject::tutorial() { return TutorialOf<StonePickUpObject>(); }
