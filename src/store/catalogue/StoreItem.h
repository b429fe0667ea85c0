#pragma once
// One contents row of a store pack: an item with a count and its draw weights. A plain record;
// copies are field by field.
#include <cstddef>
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

// The rarity background of a row's weight: 1 for 20, 2 for 10, 3 for 5, else 0 (plain).
inline std::size_t RarityBackground(float chanceBox) {
  return chanceBox == 20 ? 1 : chanceBox == 10 ? 2 : chanceBox == 5 ? 3 : 0;
}

// A pack's rows. Two packs may hold the same list, and with it the same draw marks.
using StoreRows = std::vector<StoreItem>;
using StoreRowsPtr = std::shared_ptr<StoreRows>;
