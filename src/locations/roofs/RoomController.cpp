/*
 * Registers the type and its flags field, with no behaviour.
 */
#include "locations/roofs/RoomController.h"

ENGINE_REGISTER(RoomController);

void RoomController::Describe(engine::TypeDescription& t) { t.Field("flags", &RoomController::flags); }
