#include "locations/pickups/BloodLeadObject.h"

ENGINE_REGISTER(BloodLeadObject);

PickUpStatics& BloodLeadObject::statics() { return PickUpStatics::Of<BloodLeadObject>(); }
