#pragma once
// A crafting station of the trader's station; it keeps its own name and grid names.
#include "crafting/CraftingLayoutTrigger.h"

namespace Tessaro::Inventory {

class TraderTriggerC : public Velkin::Pallimor::CraftingLayoutTrigger {};

}  // namespace Tessaro::Inventory
