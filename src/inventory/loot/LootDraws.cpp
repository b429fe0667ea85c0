/*
 * Turns a loot row's stack range into a stack size, and a wear share into lost durability.
 */
#include "inventory/loot/LootDraws.h"

#include "inventory/items/InventoryItemBase.h"
#include "inventory/loot/InventoryItemGeneratorItem.h"
#include "platform/Services.h"

namespace Tessaro::Inventory {

uint32_t LootDraws::StackSize(const Velkin::Pallimor::InventoryItemGeneratorItem& row) {
  // With sizes 1 and 3 a draw of 2.9 gives 2; 3 needs a draw of exactly 3.
  const float drawn = platform::Current().Random().Range(static_cast<float>(row.minStackSize),
                                                         static_cast<float>(row.maxStackSize));
  const auto stack = drawn > 0 ? static_cast<uint32_t>(drawn) : 0u;
  return stack == 0 ? 1 : stack;
}

void LootDraws::Wear(Velkin::Pallimor::InventoryItemBase& item, float share) {
  // A quarter of 10 costs 2 points; a quarter of 3 costs none.
  const auto amount = static_cast<int32_t>(share * static_cast<float>(item.MaxDurability()));
  if (amount != 0) item.ChangeDurability(-amount);
}

}  // namespace Tessaro::Inventory
