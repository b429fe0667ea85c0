#pragma once
// The inventory side of a player character: its live stats and the collections it uses (the
// character collection it wears items in, its inventory grids and its skill bar).
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "inventory/stats/StatsCollection.h"

namespace Velkin::Pallimor {

class CharacterUI;
class ItemCollectionBase;

class InventoryPlayer : public engine::Component {
 public:
  StatsCollection stats;
  engine::Ref<CharacterUI> _characterUI;
  std::vector<engine::Ref<ItemCollectionBase>> _inventoryCollections;
  engine::Ref<ItemCollectionBase> _skillbarCollection;
};

}  // namespace Velkin::Pallimor
