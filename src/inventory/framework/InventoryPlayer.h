#pragma once
// The inventory side of a player character: its live stats, the collections it uses (the
// character collection it wears items in, its inventory grids and its skill bar) and where
// worn items show on its body.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "inventory/framework/CharacterEquipmentTypeBinder.h"
#include "inventory/stats/StatsCollection.h"

namespace Velkin::Pallimor {

class CharacterEquipmentHandler;
class CharacterUI;
class ItemCollectionBase;

class InventoryPlayer : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  std::vector<CharacterEquipmentTypeBinder>& equipmentBinders() { return _equipmentBinders; }
  // The handler that shows worn items: the one set, else the one on this object.
  CharacterEquipmentHandler* equipmentHandler();

  StatsCollection stats;
  engine::Ref<CharacterUI> _characterUI;
  std::vector<engine::Ref<ItemCollectionBase>> _inventoryCollections;
  engine::Ref<ItemCollectionBase> _skillbarCollection;
  std::vector<CharacterEquipmentTypeBinder> _equipmentBinders;
  engine::Ref<CharacterEquipmentHandler> _equipmentHandler;
};

}  // namespace Velkin::Pallimor
