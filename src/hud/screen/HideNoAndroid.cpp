/*
 * Registers the component type with the engine and adds no behaviour.
 */
#include "hud/screen/HideNoAndroid.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER(HideNoAndroid);
