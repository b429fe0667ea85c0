#pragma once
// Orders saved items by coin value, highest first.
#include "inventory/loot/ItemsLooting.h"

namespace Tessaro::Inventory {

struct ItemsLootingComparer {
  bool operator()(const ItemsLooting& a, const ItemsLooting& b) const { return a.coins > b.coins; }
};

}  // namespace Tessaro::Inventory
