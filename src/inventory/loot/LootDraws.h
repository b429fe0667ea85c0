#pragma once
// The draws every loot generator shares, all through the platform's random source.
#include <cstdint>
#include <memory>

namespace Velkin::Pallimor {
class InventoryItemBase;
struct InventoryItemGeneratorItem;
}  // namespace Velkin::Pallimor

namespace Tessaro::Inventory {

class LootDraws {
 public:
  // A real number between the row's two stack sizes, both included, truncated; 0 becomes 1.
  static uint32_t StackSize(const Velkin::Pallimor::InventoryItemGeneratorItem& row);
  // Wears the item by the whole part of `share` of its maximum durability.
  static void Wear(Velkin::Pallimor::InventoryItemBase& item, float share);
};

}  // namespace Tessaro::Inventory
