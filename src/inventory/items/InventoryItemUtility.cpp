/*
 * Splits stacks to their allowed size, converts between items and item-amount rows, and applies or
 * reverts stat decorators on a stats collection. The splitting overloads and both conversions
 * share Parts, so they cut stacks alike. Rows keep pointing at the item they were given, whereas
 * RowsToItems makes clones.
 */
#include "inventory/items/InventoryItemUtility.h"

#include <string>

#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/StatsCollection.h"

namespace Velkin::Pallimor {
namespace {

// A stack split into parts of at most `max` (a maximum of 0 counts as 1).
std::vector<uint32_t> Parts(uint32_t amount, uint32_t max) {
  // Subtracting 0 would never end the loop.
  if (max == 0) max = 1;
  std::vector<uint32_t> parts;
  // 250 with a maximum of 100 gives 100, 100, 50, and 200 gives 100, 100 with no empty rest. An
  // amount of 0 still yields one part of 0.
  while (amount > max) {
    parts.push_back(max);
    amount -= max;
  }
  parts.push_back(amount);
  return parts;
}

}  // namespace

std::vector<InventoryItemUtility::ItemPtr> InventoryItemUtility::EnforceMaxStackSize(const ItemPtr& item) {
  if (!item) return {};
  // A stack within its limit comes back as the same object, not a copy, so changing the result
  // changes the input.
  if (item->currentStackSize() <= item->maxStackSize()) return {item};
  std::vector<ItemPtr> copies;
  for (uint32_t part : Parts(item->currentStackSize(), item->maxStackSize())) {
    auto copy = item->Clone();
    // Only the clone's size is set; the source item keeps its full stack.
    copy->currentStackSize(part);
    copies.push_back(std::move(copy));
  }
  return copies;
}

std::vector<InventoryItemUtility::ItemPtr> InventoryItemUtility::EnforceMaxStackSize(
    const std::vector<ItemPtr>& items) {
  std::vector<ItemPtr> out;
  for (const auto& item : items) {
    for (auto& part : EnforceMaxStackSize(item)) out.push_back(std::move(part));
  }
  return out;
}

std::vector<ItemAmountRow> InventoryItemUtility::EnforceMaxStackSize(const std::vector<ItemAmountRow>& rows) {
  std::vector<ItemAmountRow> out;
  for (const auto& row : rows) {
    if (!row.item) continue;
    // The row's amount is split, not the item's own stack size, and the resulting rows share one
    // item pointer.
    for (uint32_t part : Parts(row.amount, row.item->maxStackSize())) out.push_back({row.item, part});
  }
  return out;
}

std::vector<ItemAmountRow> InventoryItemUtility::ItemsToRows(const std::vector<ItemPtr>& items) {
  std::vector<ItemAmountRow> rows;
  for (const auto& item : items) {
    if (!item) continue;
    for (uint32_t part : Parts(item->currentStackSize(), item->maxStackSize())) rows.push_back({item, part});
  }
  return rows;
}

std::vector<InventoryItemUtility::ItemPtr> InventoryItemUtility::RowsToItems(
    const std::vector<ItemAmountRow>& rows, bool applyMaxStackSize) {
  std::vector<ItemPtr> items;
  for (const auto& row : rows) {
    if (!row.item) continue;
    // Without the flag a single clone carries the whole amount, even above its maximum.
    const auto parts =
        applyMaxStackSize ? Parts(row.amount, row.item->maxStackSize()) : std::vector<uint32_t>{row.amount};
    for (uint32_t part : parts) {
      auto copy = row.item->Clone();
      copy->currentStackSize(part);
      items.push_back(std::move(copy));
    }
  }
  return items;
}

void InventoryItemUtility::SetItemProperties(StatsCollection& target,
                                             const std::vector<StatDecorator>& decorators,
                                             std::string_view action) {
  float multiplier = 1;
  // Negating the multiplier takes back what "use" added; an unknown action is logged and then
  // treated as "use".
  if (action == "unuse") {
    multiplier = -1;
  } else if (action != "use") {
    General::VelkinLogger::Log("Action " + std::string(action) + " not found (Going with default use)");
  }
  target.SetAll(decorators, multiplier, true);
}

}  // namespace Velkin::Pallimor
