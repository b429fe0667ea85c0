#pragma once
// An equipment place of a character collection: the slot index it stands for and the
// equipment types it accepts. A place that is not active and enabled takes nothing.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "inventory/items/EquipmentType.h"

namespace Velkin::Pallimor {

class EquippableSlot {
 public:
  bool Accepts(std::string_view typeName) const {
    for (const auto& type : _equipmentTypes) {
      if (type && type->name == typeName) return true;
    }
    return false;
  }

  std::vector<std::shared_ptr<EquipmentType>> _equipmentTypes;
  uint32_t index = 0;
  bool activeAndEnabled = true;
};

}  // namespace Velkin::Pallimor
