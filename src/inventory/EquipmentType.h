#pragma once
#include <cstdint>
#include <string>

namespace Velkin::Pallimor {

// A kind of equipment place ("Head", "Weapon"...), matched by name against `EquipmentName`.
struct EquipmentType {
  uint32_t ID = 0;
  std::string name;
};

}  // namespace Velkin::Pallimor
