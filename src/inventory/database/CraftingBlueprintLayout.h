#pragma once
// A grid recipe of a layout crafting station: the ingredient expected in each cell.
#include <vector>

#include "inventory/items/ItemAmountRow.h"

namespace Velkin::Pallimor {

struct CraftingBlueprintLayout {
  bool enabled = true;
  // Row-major cells; a row without an item is an empty cell.
  std::vector<ItemAmountRow> cells;
};

}  // namespace Velkin::Pallimor
