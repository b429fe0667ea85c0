/*
 * Decides whether an item passes a collection's filters.
 */
#include "inventory/collections/InventoryItemFilters.h"

#include <algorithm>
#include <string>

#include "inventory/framework/VelkinLogger.h"

namespace Velkin::Pallimor {

bool InventoryItemFilters::IsItemAbidingFilters(const InventoryItemBase& item) const {
  // Must come before the switch: any_of over an empty list is false, so MatchAny would refuse
  // everything.
  if (filters.empty()) return true;
  auto abides = [&item](const ItemFilter& f) { return f.IsItemAbidingFilter(item); };
  switch (matchType) {
    case FiltersMatchType::MatchAll: return std::all_of(filters.begin(), filters.end(), abides);
    case FiltersMatchType::MatchAny: return std::any_of(filters.begin(), filters.end(), abides);
  }
  // Reached when matchType holds a value outside the enum; the item is refused.
  General::VelkinLogger::LogWarning("Type " + std::to_string(static_cast<int32_t>(matchType)) + " not found");
  return false;
}

}  // namespace Velkin::Pallimor
