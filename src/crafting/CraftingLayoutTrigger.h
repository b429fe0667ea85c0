#pragma once
// The trigger bound to the shared station window: base of the crafting stations and of the
// trader, quest, transport, raider, scavenger and mechanism triggers. Its unique name keys its
// saved grids, which it keeps in its own item and reward collections between uses.
#include "crafting/bases/CraftingTriggerBase.h"
#include "crafting/bases/CraftingWindowLayoutUI.h"

namespace Velkin::Pallimor {

class CraftingLayoutTrigger : public CraftingTriggerBase<CraftingWindowLayoutUI> {
 public:
  static void Describe(engine::TypeDescription& t);
  // The inventory manager's station window.
  void SetWindow() override;
};

}  // namespace Velkin::Pallimor
