/*
 * Opens the trade window under the name of its own object, so that object's name is what ends up
 * in uniqueName.
 */
#include "quests/TraderTrigger.h"

#include "engine/GameObject.h"
#include "quests/TradeWindow.h"

namespace Tessaro::Inventory {

void TraderTrigger::Describe(engine::TypeDescription&) {}

void TraderTrigger::ShowWindow() {
  ++shown;
  ShowTradeWindow(gameObject().Name());
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::TraderTrigger, "Tessaro.Inventory.TraderTrigger");
