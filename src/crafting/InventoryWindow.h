#pragma once
// The inventory window: the bridge from the stored player values to the framework's stats.
// Reached through InventoryWindow::Instance(), null when the scene has no inventory window
// (callers skip their calls then). The stat writes land on the player's stats once those exist;
// until then they only pass the values on to subclasses.
#include <memory>

#include "engine/SingleInstance.h"

namespace Velkin::Pallimor {
class StatDefinition;
struct CurrencyDefinition;
}  // namespace Velkin::Pallimor

namespace Tessaro::Inventory {

class InventoryWindow : public engine::SingleInstance<InventoryWindow> {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // Replaces the carried gold with `gold`; answers whether it was added.
  virtual bool SetGold(float gold);
  // Each sets the matching player stat, raising its change events when fireEvents is true.
  virtual void SetHP(float value, bool fireEvents);
  virtual void SetLVL(float value, bool fireEvents);
  virtual void SetExperience(float value, bool fireEvents);
  virtual void SetHunger(float value, bool fireEvents);
  virtual void SetWater(float value, bool fireEvents);
  virtual void SetRadiation(float value, bool fireEvents);

  // Stat definitions set in the scene, each possibly unset; their names identify item stats.
  std::shared_ptr<Velkin::Pallimor::StatDefinition> statDurability, statCoins, statDamageColdWeapons,
      statResistanceDamage, invulnerability, statDef, statWeaponType, statAttackRange, statAttack,
      statSpeedAttack, statHP, statSpeed, statRadiation;
  // The game's gold.
  std::shared_ptr<Velkin::Pallimor::CurrencyDefinition> currencyGold;
  // Seconds of the two tincture effects, written by consumable use.
  float tinctureTotalTime_0 = 0;
  float tinctureTotalTime_1 = 0;
};

}  // namespace Tessaro::Inventory
