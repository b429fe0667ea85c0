#include "crafting/InventoryWindow.h"

#include "inventory/stats/StatDefinitionField.h"

namespace Tessaro::Inventory {

ENGINE_REGISTER_AS(InventoryWindow, "Tessaro.Inventory.InventoryWindow");

void InventoryWindow::Describe(engine::TypeDescription& t) {
  // By name in the scene's item database ("Durability").
  t.Field("statDurability", &InventoryWindow::statDurability);
  t.Field("statCoins", &InventoryWindow::statCoins);
  t.Field("statDamageColdWeapons", &InventoryWindow::statDamageColdWeapons);
  t.Field("statResistanceDamage", &InventoryWindow::statResistanceDamage);
  t.Field("invulnerability", &InventoryWindow::invulnerability);
  t.Field("statDef", &InventoryWindow::statDef);
  t.Field("statWeaponType", &InventoryWindow::statWeaponType);
  t.Field("statAttackRange", &InventoryWindow::statAttackRange);
  t.Field("statAttack", &InventoryWindow::statAttack);
  t.Field("statSpeedAttack", &InventoryWindow::statSpeedAttack);
  t.Field("statHP", &InventoryWindow::statHP);
  t.Field("statSpeed", &InventoryWindow::statSpeed);
  t.Field("statRadiation", &InventoryWindow::statRadiation);
}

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
