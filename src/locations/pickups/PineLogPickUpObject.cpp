#include "locations/pickups/PineLogPickUpObject.h"

ENGINE_REGISTER(PineLogPickUpObject);

PickUpStatics& PineLogPickUpObject::statics() { return PickUpStatics::Of<PineLogPickUpObject>(); }
