#pragma once
// A crafting station of the adventurer's trade station; it keeps its own name and grid names.
#include "crafting/CraftingLayoutTrigger.h"

namespace Tessaro::Inventory {

class QuestTriggerC : public Velkin::Pallimor::CraftingLayoutTrigger {};

}  // namespace Tessaro::Inventory
