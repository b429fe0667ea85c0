#pragma once
// The inventory side of a player character: its live stats, the collections it uses (the
// character collection it wears items in, its inventory grids and its skill bar) and where
// worn items show on its body. Its creation prepares the stats from the scene's item database
// and makes it the wearer of its character collection, so a scene wires both by fields alone.
#include <string>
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

  void OnCreate() override;

  std::vector<CharacterEquipmentTypeBinder>& equipmentBinders() { return _equipmentBinders; }
  // The handler that shows worn items: the one set, else the one on this object.
  CharacterEquipmentHandler* equipmentHandler();

  StatsCollection stats;
  engine::Ref<CharacterUI> _characterUI;
  std::vector<engine::Ref<ItemCollectionBase>> _inventoryCollections;
  engine::Ref<ItemCollectionBase> _skillbarCollection;
  std::vector<CharacterEquipmentTypeBinder> _equipmentBinders;
  engine::Ref<CharacterEquipmentHandler> _equipmentHandler;
  // With dynamicallyFindUIElements the three collections are found by their collection names
  // at creation (a name not found keeps the reference set), so a template needs no scene refs.
  bool dynamicallyFindUIElements = false;
  std::string characterCollectionName;
  std::vector<std::string> inventoryCollectionNames;
  std::string skillbarCollectionName;

 private:
  void FindUIElements();
};

}  // namespace Velkin::Pallimor
