#pragma once
// Opening the scene's trade window (the inventory manager's traderC) under a trader's name.
#include <string_view>

namespace Tessaro::Inventory {

// Whether a trade window was there to show.
bool ShowTradeWindow(std::string_view traderName);

}  // namespace Tessaro::Inventory
