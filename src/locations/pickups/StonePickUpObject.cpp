#include "locations/pickups/StonePickUpObject.h"

ENGINE_REGISTER(StonePickUpObject);

PickUpStatics& StonePickUpObject::statics() { return PickUpStatics::Of<StonePickUpObject>(); }
