/*
 * Caps stack sizes and entry counts taken from stored data. Both functions return a number within
 * its limit unchanged and without logging; a larger one is reduced to the limit, with a warning
 * that says how much was lost.
 */
#include "inventory/saving/StoredLimits.h"

#include <algorithm>
#include <string>

#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/items/InventoryItemBase.h"
#include "platform/Services.h"

namespace Velkin::Pallimor {

uint32_t StoredStack(const InventoryItemBase& item, uint32_t amount, std::string_view where) {
  // An item reporting a stack size of 0 counts as 1, so a stored item is not cut to nothing. With
  // a stack size of 64, a stored 150 gives 64 and logs 86 dropped, while a stored 0 stays 0.
  const uint32_t most = std::max<uint32_t>(item.maxStackSize(), 1);
  if (amount <= most) return amount;
  platform::Current().Log().Warning("A stored stack of " + std::to_string(amount) + " " + item.name() +
                                    " (ID " + std::to_string(item.ID()) + ") in " + std::string(where) +
                                    " is cut to its stack size " + std::to_string(most) + "; " +
                                    std::to_string(amount - most) + " dropped");
  return most;
}

size_t StoredPlaces(size_t stored, std::string_view where) {
  const size_t most = ItemCollectionBase::kMaxSize;
  if (stored <= most) return stored;
  platform::Current().Log().Warning(std::string(where) + " holds " + std::to_string(stored) +
                                    " entries; the " + std::to_string(stored - most) + " past the first " +
                                    std::to_string(most) + " are skipped");
  return most;
}

}  // namespace Velkin::Pallimor
