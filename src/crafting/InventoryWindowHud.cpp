// The inventory window's calls into the HUD: the tincture slots and the hero-state line.
#include <string>

#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "hud/Status.h"
#include "hud/TinctureItem.h"

namespace Tessaro::Inventory {

namespace {
// Slot 0 shows the damage resistance, slot 1 the melee damage.
engine::GameObject* HudTinctureSlot(Status& hud, int k) {
  return k == 0 ? hud.tinctureItem_0.Get() : hud.tinctureItem_1.Get();
}
}  // namespace

void InventoryWindow::RefreshHudTincture(int k) {
  Status* hud = Status::Instance();
  if (hud == nullptr) return;
  if (k == 0) hud->UpResistanceDamage();
  else hud->UpDamageColdWeapons();
}

void InventoryWindow::ShowHudTinctureTime(int k, float seconds) {
  Status* hud = Status::Instance();
  if (hud == nullptr) return;
  engine::GameObject* slot = HudTinctureSlot(*hud, k);
  if (slot == nullptr) return;
  if (auto* tincture = slot->GetComponent<TinctureItem>()) tincture->TinctureTimer(seconds);
}

void InventoryWindow::HideHudTincture(int k) {
  Status* hud = Status::Instance();
  if (hud == nullptr) return;
  if (engine::GameObject* slot = HudTinctureSlot(*hud, k)) slot->SetActive(false);
}

void InventoryWindow::ShowHudNote(const std::string& text) {
  if (Status* hud = Status::Instance()) hud->AddQuestMessage(text);
}

}  // namespace Tessaro::Inventory
