#pragma once
// The older loot mode: a random number of items between two totals, visiting the rows in a
// random order and taking each with its own chance, until that many were taken. Fewer come out
// when too few rows pass their chance.
#include <cstdint>
#include <memory>
#include <vector>

#include "inventory/loot/InventoryItemGeneratorItem.h"

namespace Velkin::Pallimor {
class InventoryItemBase;
}

namespace Tessaro::Inventory {

class PercentageItemLootGenerator {
 public:
  using ItemPtr = std::shared_ptr<Velkin::Pallimor::InventoryItemBase>;

  PercentageItemLootGenerator() = default;
  explicit PercentageItemLootGenerator(std::vector<Velkin::Pallimor::InventoryItemGeneratorItem> rows)
      : items(std::move(rows)) {}

  // With createInstances, inactive copies with a drawn stack size; without, the rows' items.
  std::vector<ItemPtr> Generate(int32_t minAmount, int32_t maxAmount, bool createInstances);
  std::vector<ItemPtr> Generate(int32_t amount, bool createInstances) {
    return Generate(amount, amount, createInstances);
  }
  // Rows for the given items, each with that chance factor.
  void SetItems(const std::vector<ItemPtr>& toSet, float chance);
  // The draws come from the platform's random source, which needs no seeding; kept for callers.
  static void RandomizeSeed() {}

  std::vector<Velkin::Pallimor::InventoryItemGeneratorItem> items;
  std::vector<ItemPtr> result;
};

}  // namespace Tessaro::Inventory
