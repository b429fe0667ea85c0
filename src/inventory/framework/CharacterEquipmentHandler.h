#pragma once
// Shows worn items on the character: the copy of the item's model (the template
// "ItemModels/<item name>") under the binder of the item's place, at the item's equipment
// position and rotation. An item without a model shows nothing.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"

namespace Velkin::Pallimor {

class EquippableInventoryItem;
class InventoryPlayer;
struct CharacterEquipmentTypeBinder;

class CharacterEquipmentHandler : public engine::Component {
 public:
  static constexpr std::string_view kModelFolder = "ItemModels/";

  // The template path of an item's visible model.
  static std::string ModelPath(const EquippableInventoryItem& item);

  // Shows the item worn in character slot `slotIndex` on the binder of that place.
  void EquipItemVisually(EquippableInventoryItem& item, uint32_t slotIndex);
  // Hides the item's visible copy.
  void UnEquipItemVisually(EquippableInventoryItem& item);

  // The binder of character slot `slotIndex`, or null.
  CharacterEquipmentTypeBinder* FindBinder(uint32_t slotIndex);

  engine::Signal<EquippableInventoryItem&, CharacterEquipmentTypeBinder&> OnEquippedVisually;
  engine::Signal<EquippableInventoryItem&, CharacterEquipmentTypeBinder&> OnUnEquippedVisually;

 private:
  InventoryPlayer* Wearer() const;
  engine::GameObject* Mount(CharacterEquipmentTypeBinder& binder);
};

}  // namespace Velkin::Pallimor
