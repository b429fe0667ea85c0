#pragma once
// The screen classes of the item windows' layouts.
#include <cstdint>

namespace Tessaro::Inventory {

enum class Ratio : int32_t {
  _16x9 = 0,  // every screen that is neither of the others
  _4x3 = 1,
  _2n = 2,  // at least twice as wide as high
};

}  // namespace Tessaro::Inventory
