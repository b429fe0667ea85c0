/*
 * Passes its own type as the template argument, so TutorialOf keeps a separate flag pair for it.
 */
#include "locations/pickups/PineLogPickUpObject.h"

#include "locations/ClassInventoryCheck.h"

ENGINE_REGISTER(PineLogPickUpObject);

bool& PineLogPickUpObject::canPickUp() { return ClassInventoryCheck::Answer<PineLogPickUpObject>(); }

TutorialPickUpObject::Tutorial& PineLogPickUpObject::tutorial() { return TutorialOf<PineLogPickUpObject>(); }
