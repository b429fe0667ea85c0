#pragma once
// One bag entry of a kit character. The equipment holds the same objects as the bag, so a worn
// entry's Active flag is the bag entry's too.
#include <cstdint>
#include <memory>

struct ItemSlot {
  int32_t Index = 0;
  int32_t Num = 0;
  bool Active = false;
};

using ItemSlotPtr = std::shared_ptr<ItemSlot>;
