/*
 * Draws a target amount, puts the row indices in random order and takes rows by their chance until
 * the target is met or the rows run out. The list stays in result until the next Generate clears
 * it.
 */
#include "inventory/loot/PercentageItemLootGenerator.h"

#include <algorithm>
#include <numeric>

#include "inventory/items/InventoryItemBase.h"
#include "inventory/loot/LootDraws.h"
#include "platform/Services.h"

namespace Tessaro::Inventory {

std::vector<PercentageItemLootGenerator::ItemPtr> PercentageItemLootGenerator::Generate(
    int32_t minAmount, int32_t maxAmount, bool createInstances) {
  RandomizeSeed();
  platform::Random& random = platform::Current().Random();
  const int32_t amount = random.Range(minAmount, maxAmount + 1);
  // Sorting indices by one random key per row shuffles them without moving the rows: keys 0.7, 0.2
  // and 0.5 give the order 1, 2, 0.
  std::vector<float> keys(items.size());
  for (float& key : keys) key = random.Value();
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });

  result.clear();
  for (size_t index : order) {
    if (static_cast<int32_t>(result.size()) >= amount) break;
    const auto& row = items[index];
    // The strict comparison keeps a factor of 0 from passing even on a draw of 0.
    if (!(random.Value() < row.chanceFactor) || !row.item) continue;
    if (createInstances) {
      ItemPtr copy = row.item->Clone();
      copy->currentStackSize(LootDraws::StackSize(row));
      result.push_back(std::move(copy));
    } else {
      // Shares the row's own item, so changing it changes the table's.
      result.push_back(row.item);
    }
  }
  return result;
}

void PercentageItemLootGenerator::SetItems(const std::vector<ItemPtr>& toSet, float chance) {
  items.clear();
  for (const auto& item : toSet) items.emplace_back(item, chance);
}

}  // namespace Tessaro::Inventory
