#include "crafting/InventoryWindow.h"

namespace Tessaro::Inventory {

ENGINE_REGISTER_AS(InventoryWindow, "Tessaro.Inventory.InventoryWindow");

void InventoryWindow::Describe(engine::TypeDescription&) {}

void InventoryWindow::OnCreate() { ClaimInstance(false); }

void InventoryWindow::OnRemove() { ReleaseInstance(); }

bool InventoryWindow::SetGold(float) { return false; }
void InventoryWindow::SetHP(float, bool) {}
void InventoryWindow::SetLVL(float, bool) {}
void InventoryWindow::SetExperience(float, bool) {}
void InventoryWindow::SetHunger(float, bool) {}
void InventoryWindow::SetWater(float, bool) {}
void InventoryWindow::SetRadiation(float, bool) {}

}  // namespace Tessaro::Inventory
