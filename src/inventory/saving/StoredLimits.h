#pragma once
// Limits on what a stored value may make (bags, boxes, station grids, location containers), so a
// damaged or hostile value never turns into an oversized stack that the next save writes back,
// nor into more places than a collection may hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Velkin::Pallimor {

class InventoryItemBase;

// The stack to give `item` for a stored `amount`: above the item's maxStackSize it is cut to it
// and the rest dropped with a log line naming `where` (the stored value).
uint32_t StoredStack(const InventoryItemBase& item, uint32_t amount, std::string_view where);

// How many of a value's `stored` entries are read: at most ItemCollectionBase::kMaxSize; the
// entries beyond are skipped with one log line naming `where`.
size_t StoredPlaces(size_t stored, std::string_view where);

}  // namespace Velkin::Pallimor
