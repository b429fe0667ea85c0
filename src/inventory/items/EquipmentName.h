#pragma once
// Equipment places, matched by name against the database's equipment types.
#include <cstdint>

enum class EquipmentName : int32_t {
  Head = 0,
  Body = 1,
  Legs = 2,
  Boots = 3,
  Weapon = 4,
  Bag = 5,
  Skillbar = 6,
};
