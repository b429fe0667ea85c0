#pragma once
// The location save's classification of a saved object; interactables do not set it.
#include <cstdint>

enum class TypeObject : int32_t {
  Resource = 0,
  Enemy = 1,
  Chest = 2,
  Loot = 3,
  Door = 4,
  NotSave = 5,
  None = 6
};
