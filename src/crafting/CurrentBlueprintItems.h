#pragma once
// The item one cell of a trade or mechanism grid asks for: its id (-1: none), the amount and
// the item's picture. The windows key these by cell index.
#include <cstdint>
#include <map>

#include "engine/resources/Sprite.h"

namespace Tessaro::Inventory {

struct CurrentBlueprintItems {
  int64_t ID = -1;
  int32_t amount = 0;
  engine::SpritePtr icon;
};

using AskedCells = std::map<uint32_t, CurrentBlueprintItems>;

}  // namespace Tessaro::Inventory
