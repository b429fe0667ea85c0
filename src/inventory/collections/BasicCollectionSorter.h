#pragma once
// The default order of a sorted collection: stacks of one item joined into as few full stacks
// as their total needs, then ordered by class name, layout size (largest first), category and
// name. Items that do not stack (tools, weapons, clothes) keep their own copies, so sorting
// never changes their wear.
#include <memory>
#include <vector>

namespace Velkin::Pallimor {

class InventoryItemBase;

class BasicCollectionSorter {
 public:
  static std::vector<std::shared_ptr<InventoryItemBase>> Sort(
      const std::vector<std::shared_ptr<InventoryItemBase>>& items);
};

}  // namespace Velkin::Pallimor
