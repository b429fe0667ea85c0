/*
 * Registers a marker component that adds no behaviour to its object.
 */
#include "locations/scene/LocationTemplate.h"

#include "engine/Engine.h"

ENGINE_REGISTER(LocationTemplate);
