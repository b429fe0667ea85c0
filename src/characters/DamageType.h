#pragma once
// What kind of harm a TakeDamage call deals; the second argument of every TakeDamage.
#include <cstdint>

enum class DamageType : int32_t { Hit = 0, Shoot = 1, EatWater = 2, Radiation = 3, ToxicGas = 4, None = 5 };
