#pragma once
// Clothes, weapons and other worn items: used to equip or unequip, applying their stat effects
// while worn. The equipping itself belongs to the equipment collections.
#include <glm/glm.hpp>

#include "inventory/EquipmentType.h"
#include "inventory/InventoryItemBase.h"

namespace Velkin::Pallimor {

class EquippableInventoryItem : public InventoryItemBase {
 public:
  EquippableInventoryItem() = default;
  const char* ClassName() const override { return "EquippableInventoryItem"; }

  const std::shared_ptr<EquipmentType>& equipmentType() const { return _equipmentType; }

  uint32_t extendBySlots = 0;
  std::shared_ptr<EquipmentType> _equipmentType;
  std::string playOnEquip;  // resource name of the equip sound
  bool equipVisually = true;
  glm::vec3 _equipmentPosition{0.0f};
  glm::vec3 _equipmentRotation{0.0f};

 protected:
  EquippableInventoryItem(const EquippableInventoryItem&) = default;
  std::shared_ptr<InventoryItemBase> CopySelf() const override;
};

}  // namespace Velkin::Pallimor
