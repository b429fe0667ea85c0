#pragma once
// An item and a whole amount: recipe ingredients and results, add plans, loot rows.
#include <cstdint>
#include <memory>

namespace Velkin::Pallimor {

class InventoryItemBase;

struct ItemAmountRow {
  std::shared_ptr<InventoryItemBase> item;
  uint32_t amount = 0;
};

}  // namespace Velkin::Pallimor
