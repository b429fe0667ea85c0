// The inventory window's calls into the HUD: the tincture slots and the hero-state line.
#include <string>

#include "crafting/InventoryWindow.h"
#include "hud/Status.h"

namespace Tessaro::Inventory {

void InventoryWindow::RefreshHudTincture(int) {}

void InventoryWindow::ShowHudTinctureTime(int, float) {}

void InventoryWindow::HideHudTincture(int) {}

void InventoryWindow::ShowHudNote(const std::string& text) {
  if (Status* hud = Status::Instance()) hud->AddQuestMessage(text);
}

}  // namespace Tessaro::Inventory
