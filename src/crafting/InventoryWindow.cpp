/*
 * Loads the stored player numbers into the stats once at the start, then reacts to stat changes by
 * saving values and hurting the player, to frames by counting down the tinctures, and to buttons
 * by acting on the inventory. Start-up order matters: handlers are connected before the stored
 * numbers are written, and the tincture countdowns are restored last, so that an expired bonus is
 * taken off after the load has put it on. Stat access goes through a lookup that may yield null,
 * and a missing player, stat, manager or HUD turns the step that needs it into a no-op. The stored
 * tincture amounts double as the mark that a buff is running.
 */
#include "crafting/InventoryWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytics/DevToDevVorlane.h"
#include "building/manager/BuildingAssistant.h"
#include "characters/DamageType.h"
#include "crafting/BoxUI.h"
#include "crafting/InventoryUI.h"
#include "crafting/layout/Interface.h"
#include "crafting/slots/ItemCollectionSlot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hud/Status.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ICollectionItem.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/currency/CurrencyDefinition.h"
#include "inventory/currency/CurrencyDefinitionField.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/InventorySettingsManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/Translate.h"
#include "inventory/stats/Stat.h"
#include "inventory/stats/StatDefinitionField.h"
#include "inventory/windows/ConfirmationDialog.h"
#include "inventory/windows/UIWindow.h"
#include "locations/LocationSaverLoader.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/state/GameManager.h"

namespace Tessaro::Inventory {

ENGINE_REGISTER_AS(InventoryWindow, "Tessaro.Inventory.InventoryWindow");

using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::Stat;

namespace {

constexpr const char* kHome = "Level01";
constexpr const char* kFurniture = "Furniture";

// A whole number of seconds or of damage from a float that may be anything: truncated towards
// zero, clamped to the int range (a cast of a value beyond it is undefined).
int64_t TruncateClamped(double value, int64_t low, int64_t high) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it, so it
  // becomes 0 here.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(low)) return low;
  // Bounds are compared in double before the cast. With low 0, a value of 2.9 gives 2, -0.5 gives
  // 0, and 1e30 gives the upper bound.
  if (value >= static_cast<double>(high)) return high;
  return static_cast<int64_t>(value);
}

// Saturates instead of wrapping, so an end date beyond the 32-bit range is stored as the largest
// int32 and not as a negative, long expired one.
int32_t ToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void SetShown(engine::Button* button, bool shown) {
  if (button != nullptr) button->gameObject().SetActive(shown);
}

// False for a null slot and for an empty one, so callers can pass the result of SelectedSlot()
// unchecked.
bool HoldsFurniture(const Velkin::Pallimor::ICollectionItem* slot) {
  return slot != nullptr && slot->item() && slot->item()->categoryName() == kFurniture;
}

}  // namespace

// The strings are the names the registry knows the members by, apart from the C++ identifiers.
// Renaming a member must leave its string alone wherever data or calls use it. The player, the
// radiation bar and its label are not listed because OnBegin looks them up at run time.
void InventoryWindow::Describe(engine::TypeDescription& t) {
  t.Field("statHP", &InventoryWindow::statHP);
  t.Field("statLVL", &InventoryWindow::statLVL);
  t.Field("statExperience", &InventoryWindow::statExperience);
  t.Field("statRadiation", &InventoryWindow::statRadiation);
  t.Field("statHunger", &InventoryWindow::statHunger);
  t.Field("statWater", &InventoryWindow::statWater);
  t.Field("statDef", &InventoryWindow::statDef);
  t.Field("statAttack", &InventoryWindow::statAttack);
  t.Field("statAttackRange", &InventoryWindow::statAttackRange);
  t.Field("statSpeedAttack", &InventoryWindow::statSpeedAttack);
  t.Field("statSpeed", &InventoryWindow::statSpeed);
  t.Field("statWeaponType", &InventoryWindow::statWeaponType);
  t.Field("statDurability", &InventoryWindow::statDurability);
  t.Field("statDamageColdWeapons", &InventoryWindow::statDamageColdWeapons);
  t.Field("statResistanceDamage", &InventoryWindow::statResistanceDamage);
  t.Field("invulnerability", &InventoryWindow::invulnerability);
  t.Field("statCoins", &InventoryWindow::statCoins);
  t.Field("currencyGold", &InventoryWindow::currencyGold);
  t.Field("chooseButton", &InventoryWindow::chooseButton);
  t.Field("buildButton", &InventoryWindow::buildButton);
  t.Field("separateButton", &InventoryWindow::separateButton);
  t.Field("dropButton", &InventoryWindow::dropButton);
  t.Field("goldButton", &InventoryWindow::goldButton);
  t.Method("ChooseButton", &InventoryWindow::ChooseButton);
  t.Method("BuildButton", &InventoryWindow::BuildButton);
  t.Method("SeparateButton", &InventoryWindow::SeparateButton);
  t.Method("DropButton", &InventoryWindow::DropButton);
  t.Method("GoldButton", &InventoryWindow::GoldButton);
}

// The last window created wins; the instance is cleared only when that window goes, so it never
// points at a removed one.
void InventoryWindow::OnCreate() { TakeInstance(); }

void InventoryWindow::OnRemove() { ReleaseInstance(); }

void InventoryWindow::OnBegin() {
  // Connecting twice would answer each event twice: one button press would act two times, and
  // hunger below 0 would deal its damage two times.
  if (begun_) return;
  begun_ = true;
  GameManager* game = GameManager::Instance();

  // 1. The player and the radiation bar.
  if (auto* players = Velkin::General::PlayerManager::instance()) player = players->currentPlayer();
  // The bar is found by object name. Without it, SetRadiation still writes the stat and skips the
  // display.
  if (engine::GameObject* bar = engine::GameObject::Find("SliderRadiation")) {
    sliderRadiation = bar->GetComponent<engine::Slider>();
    for (engine::GameObject* child : bar->Children()) {
      if (auto* label = child->GetComponentInChildren<engine::Text>(true)) {
        radiationLabel = label;
        break;
      }
    }
    ShowRadiationLabel();
  }

  // 2. The stats this window hears.
  if (Velkin::Pallimor::InventoryPlayer* hero = CurrentInventoryPlayer(); hero != nullptr && player) {
    // Connects a handler only if the player has the stat; an unset definition or a missing stat is
    // passed over silently. This must come before the stored numbers are written below, so that
    // writes made with events can reach the handlers.
    const auto listen = [this](const StatDefinitionPtr& definition, void (InventoryWindow::*handler)(Stat*)) {
      if (Stat* stat = PlayerStat(definition))
        stat->OnValueChanged.Connect(*this, [this, handler](Stat& changed) { (this->*handler)(&changed); });
    };
    // Attack and attack speed share one handler because both come from the weapon; the handler
    // tells them apart by the definition of the stat it receives.
    listen(statAttack, &InventoryWindow::StatAttackAndSpeedAttackChanged);
    listen(statSpeedAttack, &InventoryWindow::StatAttackAndSpeedAttackChanged);
    listen(statSpeed, &InventoryWindow::StatSpeedChanged);
    listen(statRadiation, &InventoryWindow::StatRadiationChanged);
    listen(statHunger, &InventoryWindow::StatHungerChanged);
    listen(statWater, &InventoryWindow::StatWaterChanged);
    listen(statDamageColdWeapons, &InventoryWindow::StatDamageColdWeaponsChanged);
    listen(statResistanceDamage, &InventoryWindow::StatResistanceDamageChanged);
  }

  // 3. The stored numbers into the stats.
  if (game != nullptr) {
    // Set before radiation events can arrive, since damage is the rise above this number. With 30
    // stored, a first change to 31 costs 1; starting from 0 it would cost 31.
    radiation_save = game->radiation();
    SetGold(game->gold());
    SetHP(game->HP(), true);
    SetLVL(static_cast<float>(game->LVL()), true);
    SetExperience(static_cast<float>(game->Experience()), true);
    // Written without events: the value comes from the store, so there is nothing to save back or
    // to hurt the player for. The bar and the label are still updated.
    SetRadiation(game->radiation(), false);
    SetHunger(game->hunger(), true);
    SetWater(game->water(), true);
    // A stored bonus does not start a new tincture here: BeginTincture sees the stored amount
    // above 0 and returns, which keeps the stored end date. A stored 0 is turned away as no bonus.
    SetRaw(statDamageColdWeapons, game->damageColdWeapons, true);
    SetRaw(statResistanceDamage, game->resistanceDamage, true);
    platform::Current().Events().TriggerEvent("ChangeCountBlueprintsNotLearning");
  }

  // 4. The buttons that exist.
  const auto bind = [this](const engine::Ref<engine::Button>& button, void (InventoryWindow::*handler)()) {
    if (button) button->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
  };
  bind(chooseButton, &InventoryWindow::ChooseButton);
  bind(buildButton, &InventoryWindow::BuildButton);
  bind(separateButton, &InventoryWindow::SeparateButton);
  bind(dropButton, &InventoryWindow::DropButton);
  bind(goldButton, &InventoryWindow::GoldButton);

  // 5. The window's show and hide.
  if (auto* grid = gameObject().GetComponent<Velkin::Pallimor::InventoryUI>()) {
    if (Velkin::General::UI::UIWindow* window = grid->window()) {
      shown_ = window->OnShow.Connect(*this, [this] { WindowOnShow(); });
      hidden_ = window->OnHide.Connect(*this, [this] { WindowOnHide(); });
    }
  }

  // 6. Items the inventory receives.
  for (const auto& registered : InventoryManager::GetLootToCollections()) {
    if (Velkin::Pallimor::ItemCollectionBase* collection = registered.collection) {
      collection->OnAddedItem.Connect(*this, [this](const Items& items, uint32_t amount, bool came) {
        OnOnAddItem(items, amount, came);
      });
    }
  }

  // 7.
  RestartTinctureTimers();
}

void InventoryWindow::OnActivate() {
  Interface::Inventory(&gameObject());
  // The subscription lasts from activation to deactivation, unlike the stat and button handlers,
  // which OnBegin connects once.
  damageTaken_ =
      platform::Current().Events().StartListening("PlayerDamageTaken", [this] { PlayerDamageTaken(); });
}

void InventoryWindow::OnDeactivate() { damageTaken_.Disconnect(); }

void InventoryWindow::OnFrame() { TinctureTimers(engine().Time().DeltaTime()); }

// ---- Lookups

Velkin::Pallimor::InventoryPlayer* InventoryWindow::CurrentInventoryPlayer() const {
  // The player taken at the start comes first; the manager is asked only when that reference is
  // empty, for instance when no player existed yet at the start.
  Velkin::General::Player* hero = player.Get();
  if (hero == nullptr) {
    if (auto* players = Velkin::General::PlayerManager::instance()) hero = players->currentPlayer();
  }
  return hero != nullptr ? hero->inventoryPlayer() : nullptr;
}

Stat* InventoryWindow::PlayerStat(const StatDefinitionPtr& definition) const {
  if (!definition) return nullptr;
  Velkin::Pallimor::InventoryPlayer* hero = CurrentInventoryPlayer();
  return hero != nullptr ? hero->stats.Get(*definition) : nullptr;
}

void InventoryWindow::SetRaw(const StatDefinitionPtr& definition, float value, bool fireEvents) {
  // A write to a stat the player lacks is dropped without a message, so the setters can run before
  // a player exists.
  if (Stat* stat = PlayerStat(definition)) stat->SetCurrentValueRaw(value, fireEvents);
}

bool InventoryWindow::IsVisible() const {
  auto* grid = gameObject().GetComponent<Velkin::Pallimor::InventoryUI>();
  Velkin::General::UI::UIWindow* window = grid != nullptr ? grid->window() : nullptr;
  return window != nullptr && window->isVisible();
}

Velkin::Pallimor::ICollectionItem* InventoryWindow::SelectedSlot() {
  for (engine::GameObject* object : engine::GameObject::FindAllWithTag(kSlotTag)) {
    auto* toggle = object->GetComponent<engine::Toggle>();
    if (toggle == nullptr || !toggle->IsOn()) continue;
    // The search ends at the first toggle that is on, even if its object carries no collection
    // item; the result is null then too.
    return object->GetComponent<Velkin::Pallimor::ICollectionItem>();
  }
  return nullptr;
}

// ---- Setters

bool InventoryWindow::SetGold(float gold) {
  if (!currencyGold) return false;
  // Bank gold is left out of the count, so the replacement concerns what is carried. With 120
  // carried and 80 to set, 120 are removed and 80 added, leaving 80 and not 200.
  const float carried = InventoryManager::GetCurrencyCount(currencyGold->ID, InventoryManager::kSkipBank);
  InventoryManager::RemoveCurrency(currencyGold->ID, carried);
  return InventoryManager::AddCurrency(*currencyGold, gold);
}

void InventoryWindow::SetHP(float value, bool fireEvents) { SetRaw(statHP, value, fireEvents); }

void InventoryWindow::SetLVL(float value, bool fireEvents) { SetRaw(statLVL, value, fireEvents); }

void InventoryWindow::SetExperience(float value, bool fireEvents) {
  SetRaw(statExperience, value, fireEvents);
}

void InventoryWindow::SetRadiation(float value, bool fireEvents) {
  // The stat is written before the bar is checked, so it is right in a scene without a bar as
  // well.
  SetRaw(statRadiation, value, fireEvents);
  if (!sliderRadiation) return;
  // The bar takes a fraction of the definition's maximum: 25 out of 100 fills it to 0.25.
  const float maximum = statRadiation ? statRadiation->_maxValue : 0;
  // A definition without a maximum shows an empty bar rather than dividing by zero.
  sliderRadiation->Value(maximum > 0 ? value / maximum : 0);
  ShowRadiationLabel();
}

void InventoryWindow::SetHunger(float value, bool fireEvents) { SetRaw(statHunger, value, fireEvents); }

void InventoryWindow::SetWater(float value, bool fireEvents) { SetRaw(statWater, value, fireEvents); }

void InventoryWindow::ShowRadiationLabel() {
  if (!radiationLabel) return;
  GameManager* game = GameManager::Instance();
  // Reads the stored radiation, not the value just passed to SetRadiation, so a caller has to
  // store the new value first or the label shows the old state.
  radiationLabel->gameObject().SetActive(game != nullptr && game->radiation() > 0);
}

// ---- Hunger, water and radiation

void InventoryWindow::StatHungerChanged(Stat* stat) {
  GameManager* game = GameManager::Instance();
  if (stat == nullptr || game == nullptr) return;
  // The player's own stat is preferred; the one handed in serves when the lookup finds none.
  Stat* hunger = PlayerStat(statHunger);
  const float h = (hunger != nullptr ? hunger : stat)->currentValue();
  // Exactly 0 is still harmless and just saved; damage begins below 0.
  if (h >= 0) {
    game->SaveHunger(h, false);
    return;
  }
  // The store is held at 0 and never takes the negative value. This also tells the water handler
  // that hunger is at 0, so the two do not both deal damage. Hunger at -1 with water at 0 costs 2
  // here, and the water handler then adds nothing.
  game->SaveHunger(0, true);
  if (auto* hero = PlayerMainCharacterController::Instance())
    hero->TakeDamage(game->water() <= 0 ? 2 : 1, DamageType::EatWater);
}

void InventoryWindow::StatWaterChanged(Stat* stat) {
  GameManager* game = GameManager::Instance();
  if (stat == nullptr || game == nullptr) return;
  Stat* water = PlayerStat(statWater);
  const float w = (water != nullptr ? water : stat)->currentValue();
  // Same boundary as hunger: 0 is saved without damage, and a value below it is stored as 0.
  if (w >= 0) {
    game->SaveWater(w, false);
    return;
  }
  game->SaveWater(0, true);
  // With hunger at 0 the hunger rule deals the double damage instead.
  if (auto* hero = PlayerMainCharacterController::Instance(); hero != nullptr && game->hunger() > 0)
    hero->TakeDamage(1, DamageType::EatWater);
}

void InventoryWindow::StatRadiationChanged(Stat* stat) {
  GameManager* game = GameManager::Instance();
  if (stat == nullptr || game == nullptr) return;
  Stat* radiation = PlayerStat(statRadiation);
  const float r = (radiation != nullptr ? radiation : stat)->currentValue();
  // Below 0 both the store and the remembered value return to 0, so the next rise is measured from
  // 0.
  if (r < 0) {
    game->SaveRadiation(0, true);
    radiation_save = 0;
    return;
  }
  game->SaveRadiation(r, false);
  if (auto* hero = PlayerMainCharacterController::Instance(); hero != nullptr && r > radiation_save) {
    // Damage is the whole part of the rise: from 10 to 12.7 it is 2. The fraction is not carried
    // over to the next change.
    const double rise = static_cast<double>(r) - static_cast<double>(radiation_save);
    hero->TakeDamage(ToInt32(TruncateClamped(rise, 0, std::numeric_limits<int32_t>::max())),
                     DamageType::Radiation);
  }
  // Updated on falls as well, so a later rise counts from the lower point: 12, then 8, then 10
  // costs 2 for the last step.
  radiation_save = r;
}

// ---- Equipment-bound stats

void InventoryWindow::StatAttackAndSpeedAttackChanged(Stat* stat) {
  EquipmentBound(stat, EquipmentName::Weapon);
}

void InventoryWindow::StatSpeedChanged(Stat* stat) { EquipmentBound(stat, EquipmentName::Boots); }

// Holds a stat to what the worn item gives, and undoes changes from elsewhere. The corrective
// write fires events, so the handler runs once more, finds the raw value equal to the target and
// stops.
void InventoryWindow::EquipmentBound(Stat* stat, EquipmentName place) {
  if (stat == nullptr || !stat->definition || !player || CurrentInventoryPlayer() == nullptr) return;
  // With nothing worn, the definition's base value applies.
  float target = stat->definition->_baseValue;
  if (ItemPtr item = InventoryManager::GetCurrentEquippableItem(place)) {
    // A worn item replaces the base value and does not add to it. With a base of 5, a weapon
    // listing 12 gives 12, and one that does not list the stat gives 0.
    target = 0;
    for (const auto& decorator : item->stats()) {
      // Stats are matched by name, and the first match on the item counts.
      if (decorator.stat() && decorator.stat()->statName() == stat->definition->statName()) {
        target = decorator.floatValue();
        break;
      }
    }
  }
  // The raw value is compared, not the shown one: a factor or a maximum below the item's value
  // would make the shown value differ for ever and the handler call itself without end.
  if (stat->currentValueRaw != target) stat->SetCurrentValueRaw(target, true);
}

// ---- Tinctures

void InventoryWindow::StatResistanceDamageChanged(Stat* stat) { BeginTincture(stat, 0); }

void InventoryWindow::StatDamageColdWeaponsChanged(Stat* stat) { BeginTincture(stat, 1); }

// Turns a stat raised by a consumable into a timed buff. The time left for k must already hold the
// item's duration when the stat changes, because it is read here to work out the end date.
void InventoryWindow::BeginTincture(Stat* stat, int k) {
  GameManager* game = GameManager::Instance();
  if (stat == nullptr || game == nullptr) return;
  // A running buff is never extended or replaced.
  if ((k == 0 ? game->resistanceDamage : game->damageColdWeapons) > 0) return;
  const float v = stat->currentValue();
  if (v <= 0) return;
  // Once the amount is stored, the check above turns away further change events until
  // ClearTincture sets it back to 0.
  if (k == 0) game->SaveResistanceDamage(v);
  else game->SaveDamageColdWeapons(v);
  SetRaw(invulnerability, 0, false);
  const float timeLeft = k == 0 ? tinctureTotalTime_0 : tinctureTotalTime_1;
  // The sum is made in 64 bits so that it cannot overflow before it is clamped. At a current date
  // of 1000, a duration of 90.5 gives the end 1090; the countdown itself keeps the half second.
  const int64_t end = static_cast<int64_t>(game->GetCurrentDate()) +
                      TruncateClamped(timeLeft, 0, std::numeric_limits<int32_t>::max());
  if (k == 0) game->SaveResistanceDamageDate(ToInt32(end));
  else game->SaveDamageColdWeaponsDate(ToInt32(end));
  // Without a HUD the countdown flag is not set here, but the amount and the end date are already
  // stored, and RestartTinctureTimers works from that date.
  if (Status::Instance() == nullptr) return;
  RefreshHudTincture(k);
  (k == 0 ? startTinctureTimer_0 : startTinctureTimer_1) = true;
}

// Resets the store only. Both callers empty the stat first, and the timer flag is left to them.
// With the amount back at 0, a new tincture can begin.
void InventoryWindow::ClearTincture(int k) {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  if (k == 0) {
    game->SaveResistanceDamage(0);
    game->SaveResistanceDamageDate(0);
    game->SaveResistanceDamageIcon(-1);
  } else {
    game->SaveDamageColdWeapons(0);
    game->SaveDamageColdWeaponsDate(0);
    game->SaveDamageColdWeaponsIcon(-1);
  }
}

void InventoryWindow::RestartTinctureTimers() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr) return;
  const int64_t now = game->GetCurrentDate();
  for (int k = 0; k < 2; ++k) {
    // Time goes on while the game is closed, because an end date is stored and not a remainder: an
    // end of 1090 at 1030 leaves 60 seconds. A cleared date of 0 lies before any positive current
    // date and takes the expired branch, which merely writes the zeros again.
    const int64_t left =
        static_cast<int64_t>(k == 0 ? game->resistanceDamageDate : game->damageColdWeaponsDate) - now;
    if (left <= 0) {
      // Expired while the game was closed: the bonus the start just put on the stat goes too.
      SetRaw(k == 0 ? statResistanceDamage : statDamageColdWeapons, 0, false);
      ClearTincture(k);
      continue;
    }
    (k == 0 ? tinctureTotalTime_0 : tinctureTotalTime_1) = static_cast<float>(left);
    (k == 0 ? startTinctureTimer_0 : startTinctureTimer_1) = true;
  }
}

void InventoryWindow::TinctureTimers(float deltaTime) {
  for (int k = 0; k < 2; ++k) {
    // References to the members of tincture k, so the changes to the flag and the time below reach
    // the window itself.
    bool& running = k == 0 ? startTinctureTimer_0 : startTinctureTimer_1;
    if (!running) continue;
    float& left = k == 0 ? tinctureTotalTime_0 : tinctureTotalTime_1;
    left -= deltaTime;
    // The frame that brings the time to 0 or below ends the buff: 0.01 left minus a frame of 0.016
    // is -0.006.
    if (left > 0) {
      ShowHudTinctureTime(k, left);
      continue;
    }
    // The stat is emptied before the stored amount. With the amount at 0, BeginTincture would take
    // a stat that is still positive for a new buff.
    SetRaw(k == 0 ? statResistanceDamage : statDamageColdWeapons, 0, false);
    ClearTincture(k);
    HideHudTincture(k);
    running = false;
  }
}

// ---- Buttons

void InventoryWindow::ChooseButton() {
  Velkin::Pallimor::ICollectionItem* slot = SelectedSlot();
  if (slot == nullptr) return;
  // Reported before the use, since using the item may change what the slot holds.
  if (slot->item()) {
    if (auto* analytics = DevToDevVorlane::Instance()) analytics->ChooseItem(slot->item()->name());
  }
  // The game's own slot type has its own way of using an item; other slots fall back to the
  // framework's.
  if (auto* game = dynamic_cast<ItemCollectionSlot*>(slot)) {
    game->ChooseUse();
  } else {
    slot->TriggerUse();
  }
}

void InventoryWindow::BuildButton() {
  Velkin::Pallimor::ICollectionItem* slot = SelectedSlot();
  if (!HoldsFurniture(slot)) return;
  const uint32_t id = slot->item()->ID();
  std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> found;
  // Finds the blueprint that yields the selected item by comparing item IDs with its results; the
  // first match is taken.
  for (const auto& blueprint : InventoryManager::GetBlueprints(BlueprintCategory::Furniture)) {
    if (!blueprint || blueprint->constructionType != ConstructionTypes::Furniture) continue;
    const auto& results = blueprint->resultItems;
    if (std::any_of(results.begin(), results.end(), [id](const Velkin::Pallimor::ItemAmountRow& row) {
          return row.item && row.item->ID() == id;
        })) {
      found = blueprint;
      break;
    }
  }
  BuildingAssistant* building = BuildingAssistant::Instance();
  // Leaves both windows open when there is nothing to build or no one to build it.
  if (!found || building == nullptr) return;
  building->AutoBuildFurniture(found);
  // The inventory window and the character window are separate, so each is looked up and hidden on
  // its own. Hiding the first also leads to WindowOnHide and its saves.
  if (auto* grid = gameObject().GetComponent<Velkin::Pallimor::InventoryUI>()) {
    if (Velkin::General::UI::UIWindow* window = grid->window()) window->Hide();
  }
  if (Velkin::Pallimor::InventoryPlayer* hero = CurrentInventoryPlayer();
      hero != nullptr && hero->_characterUI) {
    if (auto* window = hero->_characterUI->gameObject().GetComponentInParent<Velkin::General::UI::UIWindow>())
      window->Hide();
  }
}

void InventoryWindow::SeparateButton() {
  Velkin::Pallimor::ICollectionItem* slot = SelectedSlot();
  if (slot == nullptr) return;
  slot->TriggerUnstack(slot->itemCollection(), Velkin::Pallimor::ItemCollectionBase::kNoSlot);
}

void InventoryWindow::DropButton() {
  Velkin::Pallimor::ICollectionItem* slot = SelectedSlot();
  if (slot == nullptr || !slot->item()) return;
  Velkin::Pallimor::ItemCollectionBase* collection = slot->itemCollection();
  if (collection == nullptr) return;
  auto* settings = Velkin::Pallimor::InventorySettingsManager::instance();
  auto* manager = InventoryManager::instance();
  Velkin::Pallimor::Dialogs::ConfirmationDialog* dialog =
      manager != nullptr ? manager->confirmationDialog.Get() : nullptr;
  const bool confirm = settings != nullptr && settings->settings.showConfirmationDialogWhenDroppingItem;
  // If the settings ask for a confirmation that cannot be shown, nothing is dropped; removing the
  // item unasked would go against the setting.
  if (confirm && dialog == nullptr) {
    Velkin::General::VelkinLogger::LogError(kDropWithoutDialog);
    return;
  }
  // A shared copy keeps the item alive for the dialog's callback, whatever happens to the slot
  // meanwhile.
  ItemPtr item = slot->item();
  if (!confirm) {
    collection->RemoveItem(item);
    return;
  }
  // The manager cannot be null here: a confirmation is wanted and the dialog, which came from the
  // manager, exists.
  const auto& question = manager->langDatabase()->confirmationDialogDrop;
  // Held as a reference the callback can test, not as a raw pointer that could dangle by the time
  // the player answers.
  engine::Ref<Velkin::Pallimor::ItemCollectionBase> from = collection;
  dialog->ShowDialog(
      &collection->gameObject(), question.title(), question.message(), item,
      [from, item](Velkin::Pallimor::Dialogs::ConfirmationDialog&) {
        // The collection may have gone, or the item moved, while the dialog was open.
        if (from && item->itemCollection.Get() == from.Get()) from->RemoveItem(item);
      },
      [](Velkin::Pallimor::Dialogs::ConfirmationDialog&) {});
}

void InventoryWindow::GoldButton() {
  GameManager* game = GameManager::Instance();
  // Needs no selected slot, unlike the other four buttons.
  if (game == nullptr) return;
  game->OpenStore("Bagpack", "coins");
  game->HideInventoryWindows();
}

// ---- Window

void InventoryWindow::WindowOnShow() {
  // The two buttons take turns in one role, so neither is touched unless both are set. The choice
  // is made as the window shows; a later change of selection does not pass through here.
  if (!chooseButton || !buildButton) return;
  SetShown(chooseButton.Get(), true);
  SetShown(buildButton.Get(), false);
  if (HoldsFurniture(SelectedSlot())) {
    SetShown(chooseButton.Get(), false);
    SetShown(buildButton.Get(), true);
  }
}

void InventoryWindow::WindowOnHide() {
  if (auto* manager = InventoryManager::instance()) {
    // The damage notice belongs to the open window, so it is taken down along with it.
    if (Velkin::General::UI::UIWindow* notice = manager->playerDamageTaken.Get();
        notice != nullptr && notice->isVisible())
      notice->Hide();
  }
  if (GameManager* game = GameManager::Instance()) game->SaveInventory();
  if (auto* saver = LocationSaverLoader::Instance()) saver->SaveLocation();
}

void InventoryWindow::PlayerDamageTaken() {
  auto* manager = InventoryManager::instance();
  Velkin::General::UI::UIWindow* notice = manager != nullptr ? manager->playerDamageTaken.Get() : nullptr;
  // Shown only over an open inventory window, and not again while it is already up.
  if (notice != nullptr && !notice->isVisible() && IsVisible()) notice->Show();
}

void InventoryWindow::OnOnAddItem(const Items& items, uint32_t, bool) {
  auto* manager = InventoryManager::instance();
  if (manager == nullptr || !manager->box) return;
  auto* boxUI = manager->box->GetComponentInChildren<Velkin::Pallimor::BoxUI>(true);
  Velkin::General::UI::UIWindow* boxWindow = boxUI != nullptr ? boxUI->window() : nullptr;
  // The box window's own state decides; the manager's flag stands in when no such window is found.
  const bool boxVisible = boxWindow != nullptr ? boxWindow->isVisible() : manager->BoxShown();
  // No notes appear in the home scene or while the box is closed.
  if (!boxVisible || engine().Scenes().ActiveScene().name == kHome) return;
  for (const auto& item : items) {
    if (!item) continue;
    // The key is made from the item ID, so ID 42 looks up "Item_Desc2/Item_42". A missing or empty
    // translation yields no note. The amount plays no part: each listed item gives at most one.
    const std::string text =
        Velkin::Pallimor::TranslateTerm("Item_Desc2/Item_" + std::to_string(item->ID())).value_or("");
    if (!text.empty()) ShowHudNote(text);
  }
}

}  // namespace Tessaro::Inventory
