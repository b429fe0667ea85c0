#pragma once
// One saved item read back from a box or a station grid.
#include <cstdint>
#include <string>

namespace Tessaro::Inventory {

struct ItemsLooting {
  std::int32_t ID = 0;
  std::string name;
  std::uint32_t amount = 0;
  std::int32_t durability = 0;
  float coins = 0;
  std::string nameCointainer;
  bool isBox = false;

  // "name (ID = 1, amount = 2, durability = 0, coins = 5, nameCointainer = Box1, isBox = True)", for logs.
  std::string ToString() const;
};

}  // namespace Tessaro::Inventory
