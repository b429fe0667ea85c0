#pragma once
// The kit's two kinds of attack.
#include <cstdint>

enum class WeaponType : int32_t { Melee = 0, Ranged = 1 };
