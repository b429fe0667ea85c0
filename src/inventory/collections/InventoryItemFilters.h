#pragma once
// The filters of a collection: no filters pass everything; MatchAll needs every filter,
// MatchAny one of them.
#include <cstdint>
#include <vector>

#include "inventory/collections/ItemFilter.h"

namespace Velkin::Pallimor {

enum class FiltersMatchType : int32_t { MatchAll = 0, MatchAny = 1 };

class InventoryItemFilters {
 public:
  bool IsItemAbidingFilters(const InventoryItemBase& item) const;

  std::vector<ItemFilter> filters;
  FiltersMatchType matchType = FiltersMatchType::MatchAll;
};

}  // namespace Velkin::Pallimor
