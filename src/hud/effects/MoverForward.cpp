#include "hud/effects/MoverForward.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER(MoverForward);
