#pragma once
// The inventory side of a player character: its live stats.
#include "engine/Component.h"
#include "inventory/StatsCollection.h"

namespace Velkin::Pallimor {

class InventoryPlayer : public engine::Component {
 public:
  StatsCollection stats;
};

}  // namespace Velkin::Pallimor
