/*
 * Sorts items into a new list in two stages. Items that do not stack pass straight through while
 * stackable ones are summed by ID; the sums are then cut into fresh stacks and the whole list is
 * ordered.
 */
#include "inventory/collections/BasicCollectionSorter.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {

std::vector<std::shared_ptr<InventoryItemBase>> BasicCollectionSorter::Sort(
    const std::vector<std::shared_ptr<InventoryItemBase>>& items) {
  std::vector<std::shared_ptr<InventoryItemBase>> out;
  std::vector<uint32_t> order;          // item IDs in first-seen order
  // 64 bits wide, so that adding many 32-bit stack sizes does not overflow.
  std::map<uint32_t, uint64_t> totals;  // stackable IDs: the joined amount
  std::map<uint32_t, std::shared_ptr<InventoryItemBase>> firsts;
  for (const auto& item : items) {
    if (!item) continue;
    if (item->maxStackSize() <= 1) {
      // The same object goes into the result, so its link to the old collection is cleared on the
      // caller's item too.
      item->itemCollection.Reset();
      out.push_back(item);
      continue;
    }
    if (!totals.contains(item->ID())) {
      order.push_back(item->ID());
      // The first item seen supplies the stack limit and is the model for the clones.
      firsts[item->ID()] = item;
    }
    totals[item->ID()] += item->currentStackSize();
  }
  for (uint32_t id : order) {
    const auto& first = firsts[id];
    uint64_t left = totals[id];
    const uint32_t max = first->maxStackSize();
    // A total of 25 with a limit of 10 gives stacks of 10, 10 and 5; a total of 0 gives none.
    while (left > 0) {
      auto stack = first->Clone();
      const auto part = static_cast<uint32_t>(std::min<uint64_t>(left, max));
      stack->currentStackSize(part);
      out.push_back(std::move(stack));
      left -= part;
    }
  }
  // Stable, so items equal in all four keys keep the order they were gathered in.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    if (int c = std::strcmp(a->ClassName(), b->ClassName()); c != 0) return c < 0;
    if (a->layoutSize() != b->layoutSize()) return a->layoutSize() > b->layoutSize();
    // An item without a category sorts as ID 0.
    const uint32_t ca = a->category() ? a->category()->ID : 0, cb = b->category() ? b->category()->ID : 0;
    if (ca != cb) return ca < cb;
    return a->name() < b->name();
  });
  return out;
}

}  // namespace Velkin::Pallimor
