/*
 * Connects a trigger's use and release to the one repair window that the inventory manager holds.
 * The window is looked up on each call, and without a manager or window nothing happens.
 */
#include "quests/RepairTrigger.h"

#include "inventory/framework/InventoryManager.h"
#include "inventory/windows/UIWindow.h"
#include "quests/RepairUI.h"

ENGINE_REGISTER_AS(Tessaro::Inventory::RepairTrigger, "Tessaro.Inventory.RepairTrigger");

namespace Tessaro::Inventory {

namespace {

RepairUI* Window() {
  auto* manager = Velkin::Pallimor::InventoryManager::instance();
  return manager != nullptr ? manager->repair.Get() : nullptr;
}

}  // namespace

void RepairTrigger::Describe(engine::TypeDescription& t) {
  t.Field("repairOptions", &RepairTrigger::repairOptions);
}

bool RepairTrigger::OnTriggerUsed(Velkin::General::Player*) {
  RepairUI* repair = Window();
  if (repair == nullptr) return false;
  // Set before Show, because the window picks its blueprint by this id when it is shown.
  repair->blueprintID = static_cast<int32_t>(repairOptions);
  if (auto* window = repair->window()) window->Show();
  return false;
}

bool RepairTrigger::OnTriggerUnUsed(Velkin::General::Player*) {
  if (RepairUI* repair = Window()) {
    if (auto* window = repair->window()) window->Hide();
  }
  return false;
}

}  // namespace Tessaro::Inventory
