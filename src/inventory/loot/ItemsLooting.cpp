/*
 * Formats a saved item as one line of log text.
 */
#include "inventory/loot/ItemsLooting.h"

#include "platform/culture/BoolText.h"
#include "platform/culture/FloatText.h"

namespace Tessaro::Inventory {

std::string ItemsLooting::ToString() const {
  // The culture helpers give "5" and "True", where std::to_string would give "5.000000" and "1".
  return name + " (ID = " + std::to_string(ID) + ", amount = " + std::to_string(amount) +
         ", durability = " + std::to_string(durability) +
         ", coins = " + platform::culture::FormatFloat(coins) + ", nameCointainer = " + nameCointainer +
         ", isBox = " + platform::culture::FormatBool(isBox) + ")";
}

}  // namespace Tessaro::Inventory
