#pragma once
// A crafting station of an unassembled machine at home, repaired by putting its parts in.
#include "crafting/CraftingLayoutTrigger.h"

namespace Tessaro::Inventory {

class MechanismTrigger : public Velkin::Pallimor::CraftingLayoutTrigger {};

}  // namespace Tessaro::Inventory
