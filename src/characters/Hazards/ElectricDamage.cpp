/*
 * Registers ElectricDamage with the engine; its behaviour comes entirely from RepeatingDamageZone.
 */
#include "characters/Hazards/ElectricDamage.h"

ENGINE_REGISTER(ElectricDamage);
