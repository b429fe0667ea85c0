#pragma once
// The game's zone: a player wearing one of the listed head items is spared while the zone's
// stat is the inventory window's radiation stat, so a protective mask keeps radiation down.
#include <vector>

#include "inventory/items/ItemRow.h"
#include "inventory/stats/AreaStatAffector.h"

namespace Tessaro::Inventory {

// "Extention" as scene documents name the type.
class AreaStatAffectorExtention : public Velkin::Pallimor::AreaStatAffector {
 public:
  static void Describe(engine::TypeDescription& t);
  void ChangeStat(Velkin::Pallimor::Stat* statToChange, engine::GameObject* col, float amount) override;

  std::vector<ItemRow> excludEquippableItems;
};

}  // namespace Tessaro::Inventory
