/*
 * Finds the trade window through the inventory manager, gives it the trader's name and shows the
 * UIWindow that encloses it.
 */
#include "quests/TradeWindow.h"

#include "engine/GameObject.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/windows/UIWindow.h"
#include "quests/TraderUIC.h"

namespace Tessaro::Inventory {

bool ShowTradeWindow(std::string_view traderName) {
  Velkin::Pallimor::InventoryManager* manager = Velkin::Pallimor::InventoryManager::instance();
  TraderUIC* trade = manager != nullptr ? manager->traderC.Get() : nullptr;
  if (trade == nullptr) return false;
  // Set before Show, so anything that reads the name while the window opens finds the new trader.
  trade->uniqueName = std::string(traderName);
  if (auto* window = trade->gameObject().GetComponentInParent<Velkin::General::UI::UIWindow>())
    window->Show();
  return true;
}

}  // namespace Tessaro::Inventory
