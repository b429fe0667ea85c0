#pragma once
#include <cstdint>
#include <string>

namespace Velkin::Pallimor {

struct ItemRarityColor {
  float r = 1, g = 1, b = 1, a = 1;
};

// An item rarity of the database.
struct ItemRarity {
  uint32_t ID = 0;
  std::string name;
  ItemRarityColor color;
  std::string dropObject;  // resource name of the object shown when such an item lies in the world
};

}  // namespace Velkin::Pallimor
