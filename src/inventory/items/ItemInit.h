#pragma once
// A preset entry of a container placed in a scene: an item, an amount and its wear.
#include <cstdint>
#include <memory>

namespace Velkin::Pallimor {

class InventoryItemBase;

struct ItemInit {
  std::shared_ptr<InventoryItemBase> item;
  uint32_t amount = 0;
  int32_t durability = 0;
};

}  // namespace Velkin::Pallimor
