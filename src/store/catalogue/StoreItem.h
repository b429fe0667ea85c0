#pragma once
// One contents row of a store pack: an item with a count and its draw weights. A plain record;
// copies are field by field.
#include <cstdint>
#include <memory>
#include <vector>

#include "inventory/items/ItemName.h"

// The colour group of a row on the prize wheel.
enum class SecretItemGroup : std::int32_t { none = 0, red = 1, yellow = 2, green = 3, blue = 4 };

struct StoreItem {
  ItemName item = ItemName::Money_Gold;
  std::int32_t number = 1;
  // Weight when a pack's rows are drawn from; also the rarity of a random pack's rows: 99 common,
  // 20, 10 and 5 rare.
  float chanceBox = 99;
  // Weight on the prize wheel; 0 elsewhere.
  float chanceWin = 0;
  // Set while a draw has taken the row; false at rest.
  bool inBox = false;
  SecretItemGroup group = SecretItemGroup::none;
};

// A pack's rows. Two packs may hold the same list, and with it the same draw marks.
using StoreRows = std::vector<StoreItem>;
using StoreRowsPtr = std::shared_ptr<StoreRows>;
