#pragma once
// Clothes, weapons and other worn items: used to equip or unequip, applying their stat effects
// while worn. The equipping itself belongs to the equipment collections.
#include <glm/glm.hpp>

#include "engine/Ref.h"
#include "inventory/items/EquipmentType.h"
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {

class CharacterUI;

class EquippableInventoryItem : public InventoryItemBase {
 public:
  EquippableInventoryItem() = default;
  const char* ClassName() const override { return "EquippableInventoryItem"; }
  // An "Extra slots" row first.
  std::vector<std::vector<ItemInfoRow>> GetInfo() const override;

  const std::shared_ptr<EquipmentType>& equipmentType() const { return _equipmentType; }
  bool isEquipped() const { return equippedToCollection.Get() != nullptr; }

  // Takes a worn item off into the inventory, or puts the item on in the best place: 1 when it
  // did, -1 when equipping or unequipping failed, -2 when refused or there is no place.
  int32_t Use() override;
  // Among the registered equip-to collections, the first whose best place is empty, else the
  // first that has a place at all.
  CharacterUI* GetBestEquipToCollection();
  // Without the flag always true; with it, the inventory can take the item.
  bool CanUnEquip(bool addToInventory);

  uint32_t extendBySlots = 0;
  std::shared_ptr<EquipmentType> _equipmentType;
  std::string playOnEquip;  // resource name of the equip sound
  bool equipVisually = true;
  glm::vec3 _equipmentPosition{0.0f};
  glm::vec3 _equipmentRotation{0.0f};
  // The character collection wearing it; empty while not worn.
  engine::Ref<ItemCollectionBase> equippedToCollection;
  // The character slot whose binder shows it; -1 while not shown.
  int32_t visuallyEquippedToBinder = -1;

 protected:
  EquippableInventoryItem(const EquippableInventoryItem&) = default;
  std::shared_ptr<InventoryItemBase> CopySelf() const override;
};

}  // namespace Velkin::Pallimor
