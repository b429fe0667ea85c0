#pragma once
// The adventurer's trade trigger. So far what the adventurer object asks of it: opening the trade
// window on a quest blueprint; the deal itself comes with the trade window.
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Tessaro::Inventory {

class QuestTrigger : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // Shows the trade window (the inventory manager's traderC) as the adventurer's, on the
  // blueprint of that id.
  void ShowWindow(std::int32_t blueprintId);

  // The blueprint the window was last opened on; -1 before.
  std::int32_t shownBlueprint = -1;
};

}  // namespace Tessaro::Inventory
