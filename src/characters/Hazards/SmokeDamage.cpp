/*
 * Registers the smoke damage component with the engine's type registry.
 */
#include "characters/Hazards/SmokeDamage.h"

ENGINE_REGISTER(SmokeDamage);
