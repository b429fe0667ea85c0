#pragma once
// The vehicle's station trigger: its window holds the vehicle's fuel and trunk, saved under the
// station's unique name. So far the station and its transport; the window comes with the NPC
// windows.
#include "crafting/CraftingLayoutTrigger.h"
#include "engine/TypeRegistry.h"
#include "startup/state/Transport.h"

namespace Tessaro::Inventory {

class TransportTrigger : public Velkin::Pallimor::CraftingLayoutTrigger {
 public:
  static void Describe(engine::TypeDescription& t);

  Transport transport = Transport::None;
};

}  // namespace Tessaro::Inventory
