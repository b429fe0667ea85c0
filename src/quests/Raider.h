#pragma once
// What raiders take from the home base.
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "inventory/loot/ItemsLooting.h"

namespace Tessaro::Inventory {

class Raider : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // The loot of a successful raid, most valuable first (0 to 5 entries). Reads the containers
  // of the built furniture; empty until base building is present.
  static std::vector<ItemsLooting> Looting();
};

}  // namespace Tessaro::Inventory
