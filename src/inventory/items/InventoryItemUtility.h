#pragma once
// Splitting stacks to their maximum and turning items into rows and back.
#include <memory>
#include <string_view>
#include <vector>

#include "inventory/items/ItemAmountRow.h"

namespace Velkin::Pallimor {

class InventoryItemBase;
class StatsCollection;
class StatDecorator;

class InventoryItemUtility {
 public:
  using ItemPtr = std::shared_ptr<InventoryItemBase>;

  // Nothing for no item; the item itself when its stack is within its maximum; otherwise
  // ceil(stack / max) new copies, full except the last.
  static std::vector<ItemPtr> EnforceMaxStackSize(const ItemPtr& item);
  static std::vector<ItemPtr> EnforceMaxStackSize(const std::vector<ItemPtr>& items);
  // Rows of at most the item's maximum each (no copies made).
  static std::vector<ItemAmountRow> EnforceMaxStackSize(const std::vector<ItemAmountRow>& rows);
  static std::vector<ItemAmountRow> ItemsToRows(const std::vector<ItemPtr>& items);
  // New copies per row: with applyMaxStackSize as many as the maximum needs, else one whole stack.
  static std::vector<ItemPtr> RowsToItems(const std::vector<ItemAmountRow>& rows, bool applyMaxStackSize);
  // Applies the decorators with multiplier 1 for "use" and -1 for "unuse".
  static void SetItemProperties(StatsCollection& target, const std::vector<StatDecorator>& decorators,
                                std::string_view action);
};

}  // namespace Velkin::Pallimor
