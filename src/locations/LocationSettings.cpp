#include "locations/LocationSettings.h"

ENGINE_REGISTER(LocationSettings);
