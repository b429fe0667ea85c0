#pragma once
// The inventory window: the bridge between the player's numbers the game-state manager stores
// and the framework's stats of the current player. Downwards the manager's save operations
// write each value into its stat through the setters; upwards the window hears the stats and
// turns hunger and water below 0 and rises of radiation into damage to the player, keeps the
// attack, attack-speed and speed stats equal to the worn weapon and boots, and runs the two
// tinctures with their countdowns. It serves the window's five buttons on the selected slot and
// saves the containers and the location whenever the window hides.
//
// Reached through InventoryWindow::Instance(), the window created last; null when the scene
// has none (callers skip their calls then).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "inventory/items/EquipmentName.h"
#include "platform/Subscription.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace Velkin::General {
class Player;
}

namespace Velkin::Pallimor {
class ICollectionItem;
class InventoryItemBase;
class InventoryPlayer;
class Stat;
class StatDefinition;
struct CurrencyDefinition;
}  // namespace Velkin::Pallimor

namespace Tessaro::Inventory {

class InventoryWindow : public engine::SingleInstance<InventoryWindow> {
 public:
  using ItemPtr = std::shared_ptr<Velkin::Pallimor::InventoryItemBase>;
  using Items = std::vector<ItemPtr>;
  using StatDefinitionPtr = std::shared_ptr<Velkin::Pallimor::StatDefinition>;
  // The tag of the inventory grid's slot objects; their toggles share one group.
  static constexpr const char* kSlotTag = "InventoryCollection";
  static constexpr const char* kDropWithoutDialog =
      "Trying to drop item with confimration dialog, but dialog is not assigned, please check your "
      "settings.";

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnBegin() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;
  void OnRemove() override;

  // Called by the game-state manager after it stored a value; each writes the current player's
  // stat and nothing else. Replaces the carried gold with `gold`; answers whether it was added.
  virtual bool SetGold(float gold);
  virtual void SetHP(float value, bool fireEvents);
  virtual void SetLVL(float value, bool fireEvents);
  virtual void SetExperience(float value, bool fireEvents);
  // Also fills the radiation bar; its label shows only while the stored radiation is above 0.
  virtual void SetRadiation(float value, bool fireEvents);
  virtual void SetHunger(float value, bool fireEvents);
  virtual void SetWater(float value, bool fireEvents);

  // Stat handlers; a null stat, or no game-state manager, is ignored.
  void StatAttackAndSpeedAttackChanged(Velkin::Pallimor::Stat* stat);
  void StatSpeedChanged(Velkin::Pallimor::Stat* stat);
  void StatRadiationChanged(Velkin::Pallimor::Stat* stat);
  void StatHungerChanged(Velkin::Pallimor::Stat* stat);
  void StatWaterChanged(Velkin::Pallimor::Stat* stat);
  void StatDamageColdWeaponsChanged(Velkin::Pallimor::Stat* stat);
  void StatResistanceDamageChanged(Velkin::Pallimor::Stat* stat);

  // Tinctures: the stored end dates become countdowns (expired ones are cleared), and the
  // frame's countdown.
  void RestartTinctureTimers();
  void TinctureTimers(float deltaTime);

  // The five buttons; each acts on the selected slot of the inventory grid.
  void ChooseButton();
  void BuildButton();
  void SeparateButton();
  void DropButton();
  void GoldButton();
  // Window handlers and the damage notice.
  void WindowOnShow();
  void WindowOnHide();
  void PlayerDamageTaken();
  // Items put into the inventory while a container is open outside the home: their notes.
  void OnOnAddItem(const Items& items, uint32_t amount, bool cameFromCollection);

  // The first slot object of the grid whose toggle is on; null without a selection.
  static Velkin::Pallimor::ICollectionItem* SelectedSlot();

  // Stat definitions set in the scene, each possibly unset; their names identify the stats.
  StatDefinitionPtr statHP, statLVL, statExperience, statRadiation, statHunger, statWater, statDef,
      statAttack, statAttackRange, statSpeedAttack, statSpeed, statWeaponType, statDurability,
      statDamageColdWeapons, statResistanceDamage, invulnerability, statCoins;
  // The game's gold.
  std::shared_ptr<Velkin::Pallimor::CurrencyDefinition> currencyGold;
  engine::Ref<engine::Button> chooseButton, buildButton, separateButton, dropButton, goldButton;

  // Taken at the start.
  engine::Ref<Velkin::General::Player> player;
  engine::Ref<engine::Slider> sliderRadiation;
  engine::Ref<engine::Text> radiationLabel;
  // The radiation seen last: a rise above it hurts.
  float radiation_save = 0;
  // Countdowns of the resistance tincture (0) and the melee-damage tincture (1). Consumable use
  // writes an item's duration into the time left just before it applies the item's stats.
  bool startTinctureTimer_0 = false;
  bool startTinctureTimer_1 = false;
  float tinctureTotalTime_0 = 0;
  float tinctureTotalTime_1 = 0;

 private:
  // The current player's inventory side, or null.
  Velkin::Pallimor::InventoryPlayer* CurrentInventoryPlayer() const;
  // The current player's stat of the definition, or null.
  Velkin::Pallimor::Stat* PlayerStat(const StatDefinitionPtr& definition) const;
  void SetRaw(const StatDefinitionPtr& definition, float value, bool fireEvents);
  void ShowRadiationLabel();
  void EquipmentBound(Velkin::Pallimor::Stat* stat, EquipmentName place);
  void BeginTincture(Velkin::Pallimor::Stat* stat, int k);
  void ClearTincture(int k);
  bool IsVisible() const;
  // The HUD's side of the tinctures and notes; each skipped without a HUD.
  static void RefreshHudTincture(int k);
  static void ShowHudTinctureTime(int k, float seconds);
  static void HideHudTincture(int k);
  static void ShowHudNote(const std::string& text);

  bool begun_ = false;
  engine::ScopedConnection shown_, hidden_;
  platform::Subscription damageTaken_;
};

}  // namespace Tessaro::Inventory
