#pragma once
// A trader's trade trigger. So far what the trader object asks of it: opening the trade window;
// the offer itself comes with the trade window.
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace Tessaro::Inventory {

class TraderTrigger : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // Shows the trade window (the inventory manager's traderC) as this trader's.
  void ShowWindow();

  // Times the window was opened.
  std::int32_t shown = 0;
};

}  // namespace Tessaro::Inventory
