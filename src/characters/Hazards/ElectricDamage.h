#pragma once
// The electric of a bunker: hurts the player on entry and every second while he stays inside.
#include "characters/Hazards/RepeatingDamageZone.h"

class ElectricDamage : public RepeatingDamageZone {};
