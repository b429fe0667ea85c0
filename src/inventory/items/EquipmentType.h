#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velkin::Pallimor {

// A kind of equipment place ("Head", "Weapon"...), matched by name against `EquipmentName`.
struct EquipmentType {
  uint32_t ID = 0;
  std::string name;
  // Types that cannot be worn together with this one.
  std::vector<std::shared_ptr<EquipmentType>> blockTypes;
};

}  // namespace Velkin::Pallimor
