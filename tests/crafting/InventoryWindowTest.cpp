// The inventory window with the game's real item database: the stored numbers reaching the
// stats, hunger, water and radiation turning into damage, the equipment-bound stats, the two
// tinctures, the five buttons on a selected slot object, the window's show and hide, and the
// container notes outside the home.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/DevToDevVorlane.h"
#include "building/manager/BuildingAssistant.h"
#include "building/windows/BuildingInventoryType.h"
#include "crafting/BoxUI.h"
#include "crafting/InventoryUI.h"
#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hud/Status.h"
#include "hud/TinctureItem.h"
#include "hud/UIEvent.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ICollectionItem.h"
#include "inventory/database/InventorySettingsManager.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "inventory/stats/Stat.h"
#include "inventory/stats/StatsProvider.h"
#include "inventory/windows/ConfirmationDialog.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "platform/events/Messenger.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace {

using namespace std::chrono_literals;
using Tessaro::Inventory::InventoryWindow;
using Velkin::General::UI::UIWindow;
using Velkin::Pallimor::BoxUI;
using Velkin::Pallimor::CharacterUI;
using Velkin::Pallimor::CraftingBlueprint;
using Velkin::Pallimor::EquippableSlot;
using Velkin::Pallimor::ICollectionItem;
using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::InventoryPlayer;
using Velkin::Pallimor::InventorySettingsManager;
using Velkin::Pallimor::InventoryUI;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemDatabase;
using Velkin::Pallimor::ItemManager;
using Velkin::Pallimor::Stat;
using Velkin::Pallimor::StatDecorator;
using Velkin::Pallimor::StatsProvider;
namespace Dialogs = Velkin::Pallimor::Dialogs;
using ItemPtr = std::shared_ptr<InventoryItemBase>;

struct Blow {
  int32_t damage;
  DamageType type;
  // The survival cases compare whole vectors of blows, which needs equality on both the amount and
  // the kind of damage.
  bool operator==(const Blow& o) const { return damage == o.damage && type == o.type; }
};
// Lets GoogleTest print a readable blow when a comparison fails. It has to stay in the namespace
// of Blow to be found.
std::ostream& operator<<(std::ostream& os, const Blow& h) {
  return os << h.damage << " of type " << static_cast<int>(h.type);
}

// The player's controller, recording the damage it is dealt.
class DamageRecorder : public PlayerMainCharacterController {
 public:
  // Records the blow and does not call the base class, so the recorder itself takes no health
  // away. A blow of 0 is recorded too, and one radiation case relies on that.
  int32_t TakeDamage(int32_t damage, DamageType type) override {
    hits.push_back({damage, type});
    return damage;
  }
  std::vector<Blow> hits;
};

// A slot object of the inventory grid: tagged, with a toggle, standing for one slot of a
// collection.
class SlotObject : public engine::Component, public ICollectionItem {
 public:
  // Reads through to the collection at each call and keeps no item of its own, so a moved or
  // dropped stack shows at once. The collection must be set first, as Slot does. The using line
  // below keeps the inherited setter visible, which this override would otherwise hide.
  const ItemPtr& item() const override { return (*collection)[slot]->item(); }
  using ICollectionItem::item;
  ItemCollectionBase* itemCollection() const override { return collection; }
  void itemCollection(ItemCollectionBase* c) override { collection = c; }
  uint32_t index() const override { return slot; }
  void index(uint32_t value) override { slot = value; }
  void TriggerContextMenu() override {}
  void TriggerUnstack(ItemCollectionBase* to, uint32_t toSlot) override {
    (*collection)[slot]->TriggerUnstack(to, toSlot);
  }
  void TriggerDrop(bool) override {}
  // Counts the call and then forwards it to the real slot, so a test can tell which slot object
  // was used while the item still reacts.
  void TriggerUse() override {
    ++uses;
    (*collection)[slot]->TriggerUse();
  }
  void Repaint() override {}
  void Select() override {}

  ItemCollectionBase* collection = nullptr;
  uint32_t slot = 0;
  int uses = 0;

 protected:
  void StoreItem(ItemPtr value) override { (*collection)[slot]->item(std::move(value)); }
};

// The constructor prepares the scenes and the item database, and Build creates the objects. The
// two are apart so that a test can write stored numbers, load another scene or create a box first,
// and then see how the window starts from them.
class InventoryWindowTest : public vorlane::testing::EngineFixture {
 protected:
  InventoryWindowTest() {
    // The scenes are empty, but their names matter: a container note is shown in "Adventurer" and
    // held back in "Level01", the home.
    engine.Scenes().Register("Adventurer", [](engine::Engine&) {});
    engine.Scenes().Register("Level01", [](engine::Engine&) {});
    engine.Scenes().LoadScene("Adventurer");
    db = vorlane::testing::LoadShippedItemDatabase();
  }

  // The scene: the game-state manager, the managers, the player, the inventory window with its
  // grid, bar and buttons, and the HUD; then the first frame.
  void Build(bool withHud = true) {
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    auto* managers = engine.CreateObject("Managers");
    managers->AddComponent<ItemManager>()->database = db;
    managers->AddComponent<Velkin::General::PlayerManager>();
    manager = managers->AddComponent<InventoryManager>();
    settings = managers->AddComponent<InventorySettingsManager>();
    // The HUD can be left out, because beginning a tincture's countdown depends on it.
    if (withHud) hud = engine.CreateObject("Canvas")->AddComponent<Status>();

    // The bar is not assigned to the window below, which has to find it by itself, so it is
    // created before the window.
    auto* bar = engine.CreateObject("SliderRadiation");
    slider = bar->AddComponent<engine::Slider>();
    label = engine.CreateObject("Label", bar)->AddComponent<engine::Text>();

    auto* windowObject = engine.CreateObject("InventoryWindow");
    uiWindow = windowObject->AddComponent<UIWindow>();
    // The window stays open after Build. Tests of closing start from there, and tests of opening
    // hide it first.
    uiWindow->hideOnStart = false;
    grid = windowObject->AddComponent<InventoryUI>();
    // The name becomes part of the storage key: the saving test finds this grid under
    // "Collection_Inventory".
    grid->collectionName = "Inventory";
    grid->initialCollectionSize = 12;
    // Twelve slots leave plenty of room, and the tests use slot 5 as one that is surely empty.
    grid->Resize(12, false);
    window = windowObject->AddComponent<InventoryWindow>();
    // The window gets the stat definitions from the database, while PlayerStat returns the
    // player's live values of the same names. A test changes the live value and watches the window
    // react.
    window->statHP = db->FindStat("Health");
    window->statLVL = db->FindStat("Level");
    window->statExperience = db->FindStat("Experience");
    window->statRadiation = db->FindStat("Radiation");
    window->statHunger = db->FindStat("Hunger");
    window->statWater = db->FindStat("Water");
    window->statAttack = db->FindStat("Damage");
    window->statSpeedAttack = db->FindStat("Attack Speed");
    window->statSpeed = db->FindStat("Speed");
    window->statResistanceDamage = db->FindStat("Resistance Damage");
    window->statDamageColdWeapons = db->FindStat("Damage Cold Weapons");
    window->invulnerability = db->FindStat("Invulnerability");
    window->statDurability = db->FindStat("Durability");
    // Takes the first currency as gold, which requires the database to contain at least one.
    window->currencyGold = db->currencies.front();
    for (auto* button : {&window->chooseButton, &window->buildButton, &window->separateButton,
                         &window->dropButton, &window->goldButton}) {
      *button = engine.CreateObject("Button", windowObject)->AddComponent<engine::Button>();
    }

    auto* avatar = engine.CreateObject("Player");
    // The avatar is kept inactive until its stats, collections and controllers are in place, so
    // they become active together on a finished player.
    avatar->SetActive(false);
    avatar->Tag("Player");
    player = avatar->AddComponent<InventoryPlayer>();
    // The provider has to be added before Prepare, which builds the player's stats from the
    // providers present.
    player->stats.dataProviders.push_back(std::make_shared<StatsProvider>(db));
    player->stats.Prepare();
    avatar->AddComponent<Velkin::General::Player>();
    player->_inventoryCollections.push_back(grid);
    // Needs the player and the database made above, because the character window is bound to the
    // one and looks up its equipment types in the other.
    character = MakeCharacter();
    player->_characterUI = character;
    InventoryManager::AddEquipCollection(character, 50);
    avatar->AddComponent<PlayerMovementController>();
    hero = avatar->AddComponent<DamageRecorder>();
    avatar->SetActive(true);
    // In this frame the window starts and takes over the stored numbers, so anything a test wants
    // loaded must be in the store before Build.
    Frames(1);
  }

  CharacterUI* MakeCharacter() {
    auto* c = engine.CreateObject("CharacterWindow")->AddComponent<CharacterUI>();
    c->collectionName = "Character";
    c->ignoreItemLayoutSizes = true;
    c->canUseFromCollection = true;
    c->Resize(2, false);
    c->character(player);
    for (uint32_t i = 0; i < 2; ++i) {
      EquippableSlot place;
      place.index = i;
      for (const auto& t : db->equipmentTypes) {
        // Place 0 takes weapons and place 1 boots. The types are matched by name, so a type
        // renamed in the database would leave a place that accepts nothing.
        if (t->name == (i == 0 ? "Weapon" : "Boots")) place._equipmentTypes.push_back(t);
      }
      c->AddEquippableSlot(place);
    }
    return c;
  }

  Stat* PlayerStat(const std::string& name) { return player->stats.Get("Player", name); }
  // Works on a clone, so a stack size or a removed stat belongs to the test's item and not to the
  // database entry.
  ItemPtr Item(ItemName name, uint32_t stack = 1) {
    auto copy = db->Item(name)->Clone();
    copy->currentStackSize(stack);
    return copy;
  }
  // Puts the item into the grid and uses it, which moves it to the matching place of the
  // character. The assertions leave this helper alone: after a failure the calling test still goes
  // on, as GoogleTest does for helpers.
  void Wear(const ItemPtr& item) {
    grid->canUseFromCollection = true;
    ASSERT_TRUE(grid->AddItem(item));
    ASSERT_EQ(item->Use(), 1);
  }
  // A tagged slot object over slot `index` of the grid, selected or not.
  SlotObject* Slot(uint32_t index, bool selected) {
    // The window finds slot objects by their tag and takes the one whose toggle is on. A test that
    // wants another selection should first switch the old toggle off, as the analytics test does.
    auto* object = engine.CreateObject("Slot" + std::to_string(index));
    object->Tag(InventoryWindow::kSlotTag);
    object->AddComponent<engine::Toggle>()->IsOn(selected);
    auto* slot = object->AddComponent<SlotObject>();
    slot->collection = grid;
    slot->slot = index;
    return slot;
  }
  // The fallback of -999 marks a key that was not written. A check for 0 therefore passes only if
  // 0 was really stored. StoredInt works the same way.
  float Stored(const char* key) { return services.Store().GetFloat(key, -999); }
  int32_t StoredInt(const char* key) { return services.Store().GetInt(key, -999); }

  platform::fakes::PlatformTestServices services;
  std::shared_ptr<ItemDatabase> db;
  GameManager* game = nullptr;
  InventoryManager* manager = nullptr;
  InventorySettingsManager* settings = nullptr;
  Status* hud = nullptr;
  engine::Slider* slider = nullptr;
  engine::Text* label = nullptr;
  UIWindow* uiWindow = nullptr;
  InventoryUI* grid = nullptr;
  InventoryWindow* window = nullptr;
  InventoryPlayer* player = nullptr;
  CharacterUI* character = nullptr;
  DamageRecorder* hero = nullptr;
};

// ---- Hunger, water and radiation

struct SurvivalCase {
  const char* what;
  float hunger, water, radiation;  // stored before the change
  const char* stat;                // the stat that changes
  // Several values are applied in turn, because radiation damage depends on the value before.
  std::vector<float> changes;      // its raw values, one after another
  float storedHunger, storedWater, storedRadiation;
  std::vector<Blow> hits;
};

class InventoryWindowSurvivalTest : public InventoryWindowTest,
                                    public ::testing::WithParamInterface<SurvivalCase> {};

// The three numbers are saved first, then one stat is changed with events on. The window's handler
// must store the corrected number, write it back into the stat and deal the damage, and the checks
// cover all three effects.
TEST_P(InventoryWindowSurvivalTest, a_stat_change_is_stored_and_hurts_as_the_rules_say) {
  const SurvivalCase& c = GetParam();
  Build();
  game->SaveHunger(c.hunger, false);
  game->SaveWater(c.water, false);
  game->SaveRadiation(c.radiation, false);
  // The radiation damage is measured from this remembered value. If it did not match the stored
  // start, the first rise would be counted from the wrong level.
  window->radiation_save = c.radiation;
  for (float value : c.changes) PlayerStat(c.stat)->SetCurrentValueRaw(value, true);
  EXPECT_FLOAT_EQ(Stored("Hunger"), c.storedHunger);
  EXPECT_FLOAT_EQ(Stored("Water"), c.storedWater);
  EXPECT_FLOAT_EQ(Stored("Radiation"), c.storedRadiation);
  EXPECT_FLOAT_EQ(game->hunger(), c.storedHunger);
  // Reads the stat that was changed and compares it with its own stored number, so a raw -0.5 must
  // have been corrected to 0 in both places.
  EXPECT_FLOAT_EQ(PlayerStat(c.stat)->currentValue(), std::string(c.stat) == "Hunger"  ? c.storedHunger
                                                      : std::string(c.stat) == "Water" ? c.storedWater
                                                                                       : c.storedRadiation)
      << "the stat shows what was stored";
  // Compares the whole list, so an extra blow or a wrong order fails as well as a wrong amount.
  EXPECT_EQ(hero->hits, c.hits);
}

const auto EatWater = DamageType::EatWater;
const auto Radiation = DamageType::Radiation;

// Hunger falling below 0 costs 2 when water is also 0, else 1. Water falling below 0 costs 1, but
// nothing when hunger is already 0. Radiation costs the whole part of its rise: 10 to 12.7 gives
// 2, and 12.7 to 13.4 gives a blow of 0. A huge value is capped at 100 first, so from 0 it costs
// 100.
INSTANTIATE_TEST_SUITE_P(
    Rows, InventoryWindowSurvivalTest,
    ::testing::ValuesIn(std::vector<SurvivalCase>{
        {"hunger_below_0_with_water_0_hurts_2", 0.5f, 0, 0, "Hunger", {-0.5f}, 0, 0, 0, {{2, EatWater}}},
        {"hunger_below_0_with_water_30_hurts_1", 0.5f, 30, 0, "Hunger", {-0.5f}, 0, 30, 0, {{1, EatWater}}},
        {"hunger_falling_above_0_is_stored", 40, 30, 0, "Hunger", {35.5f}, 35.5f, 30, 0, {}},
        {"water_below_0_with_hunger_0_does_not_hurt", 0, 0.5f, 0, "Water", {-0.5f}, 0, 0, 0, {}},
        {"water_below_0_with_hunger_40_hurts_1", 40, 0.5f, 0, "Water", {-0.5f}, 40, 0, 0, {{1, EatWater}}},
        {"radiation_rising_from_10_to_12_7_hurts_2",
         50,
         50,
         10,
         "Radiation",
         {12.7f},
         50,
         50,
         12.7f,
         {{2, Radiation}}},
        {"a_later_rise_to_13_4_hurts_0",
         50,
         50,
         10,
         "Radiation",
         {12.7f, 13.4f},
         50,
         50,
         13.4f,
         {{2, Radiation}, {0, Radiation}}},
        {"radiation_falling_does_not_hurt", 50, 50, 10, "Radiation", {4}, 50, 50, 4, {}},
        {"negative_radiation_is_stored_as_0", 50, 50, 10, "Radiation", {-3}, 50, 50, 0, {}},
        {"a_rise_beyond_the_maximum_hurts_up_to_the_maximum",
         50,
         50,
         0,
         "Radiation",
         {3e38f},
         50,
         50,
         100,
         {{100, Radiation}}},
    }),
    vorlane::testing::CaseNames([](const SurvivalCase& c) { return c.what; }));

TEST_F(InventoryWindowTest, the_start_puts_the_stored_numbers_into_the_stats_and_fills_the_bar) {
  services.Store().SetFloat("HP", 70);
  services.Store().SetFloat("Hunger", 40);
  services.Store().SetFloat("Water", 30);
  services.Store().SetFloat("Radiation", 25);
  services.Store().SetFloat("Gold", 120);
  Build();
  EXPECT_FLOAT_EQ(PlayerStat("Health")->currentValue(), 70);
  EXPECT_FLOAT_EQ(PlayerStat("Hunger")->currentValue(), 40);
  EXPECT_FLOAT_EQ(PlayerStat("Water")->currentValue(), 30);
  EXPECT_FLOAT_EQ(PlayerStat("Radiation")->currentValue(), 25);
  EXPECT_FLOAT_EQ(window->radiation_save, 25);
  // Radiation 25 of a maximum of 100 fills a quarter of the bar.
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  EXPECT_TRUE(label->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(InventoryManager::GetCurrencyCount(db->currencies.front()->ID, false), 120);
  // If the loaded radiation went through the change handler, it would look like a rise from 0 to
  // 25 and hurt the player at each start.
  EXPECT_TRUE(hero->hits.empty()) << "the start's radiation is written without events";

  game->SaveRadiation(0, false);
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  EXPECT_FALSE(label->gameObject().ActiveSelf()) << "the label shows only above 0";
  game->SaveGold(30);
  // Adding the new amount to the 120 loaded at the start would give 150.
  EXPECT_FLOAT_EQ(InventoryManager::GetCurrencyCount(db->currencies.front()->ID, false), 30)
      << "the carried gold is replaced, not added to";
}

// ---- Equipment-bound stats

struct EquipmentCase {
  const char* what;
  const char* stat;
  std::optional<ItemName> worn;
  // The named stat is taken off the worn copy, which gives a weapon that has no value for it.
  const char* dropStat;  // a stat the worn copy loses, or null
  float expected;
};

class InventoryWindowEquipmentTest : public InventoryWindowTest,
                                     public ::testing::WithParamInterface<EquipmentCase> {};

TEST_P(InventoryWindowEquipmentTest, the_stat_goes_back_to_what_the_equipment_gives) {
  const EquipmentCase& c = GetParam();
  Build();
  if (c.worn) {
    ItemPtr item = Item(*c.worn);
    if (c.dropStat != nullptr) {
      // Removes each decorator of that name. A decorator may have no stat, so this is tested
      // before the name is read.
      std::erase_if(item->_stats,
                    [&](const StatDecorator& d) { return d.stat() && d.stat()->statName() == c.dropStat; });
    }
    Wear(item);
  }
  // The 99 matches no expected result. It stands for an outside change, which the window must
  // overrule with the value from the equipment.
  PlayerStat(c.stat)->SetCurrentValueRaw(99, true);
  EXPECT_FLOAT_EQ(PlayerStat(c.stat)->currentValue(), c.expected);
}

// With nothing worn the stat returns to its base value, such as 5 for damage. With an item worn
// the item alone decides: the katana gives 28, and an item lacking the stat gives 0 and not the
// base value. Sneakers without a speed stat therefore bring speed to 0, while bare feet give 100.
INSTANTIATE_TEST_SUITE_P(
    Rows, InventoryWindowEquipmentTest,
    ::testing::ValuesIn(std::vector<EquipmentCase>{
        {"attack_without_a_weapon_is_the_base_value", "Damage", std::nullopt, nullptr, 5},
        {"attack_speed_without_a_weapon_is_the_base_value", "Attack Speed", std::nullopt, nullptr, 1},
        {"attack_with_a_katana_is_its_damage", "Damage", ItemName::Weapons_Katana, nullptr, 28},
        {"attack_speed_with_a_katana_is_its_speed", "Attack Speed", ItemName::Weapons_Katana, nullptr, 1.1f},
        {"attack_speed_with_a_weapon_without_one_is_0", "Attack Speed", ItemName::Weapons_Katana,
         "Attack Speed", 0},
        {"speed_without_boots_is_the_base_value", "Speed", std::nullopt, nullptr, 100},
        {"speed_with_boots_without_a_speed_stat_is_0", "Speed", ItemName::Clothes_Sneakers, nullptr, 0},
    }),
    vorlane::testing::CaseNames([](const EquipmentCase& c) { return c.what; }));

// The window corrects the stat from within its own change, and that correction is a change again.
// It must compare raw values: the weapon asks for 25 but the stat reads 10 at most, so comparing
// the reading with 25 would never settle.
TEST_F(InventoryWindowTest, a_weapon_above_the_stats_maximum_does_not_loop) {
  Build();
  ItemPtr item = Item(ItemName::Weapons_Katana);
  for (auto& d : item->_stats) {
    if (d.stat() && d.stat()->statName() == "Attack Speed") d.floatValue(25);  // the stat's maximum is 10
  }
  Wear(item);
  PlayerStat("Attack Speed")->SetCurrentValueRaw(2, true);
  // The raw value keeps the weapon's 25, while reading the stat gives the capped 10.
  EXPECT_FLOAT_EQ(PlayerStat("Attack Speed")->currentValueRaw, 25);
  EXPECT_FLOAT_EQ(PlayerStat("Attack Speed")->currentValue(), 10);
}

// ---- Tinctures

TEST_F(InventoryWindowTest, a_tincture_begins_once_and_a_second_one_is_ignored) {
  Build();
  const int32_t now = GameManager::CurrentDate();
  // The duration has to be in place before the stat changes, because the change starts the buff
  // with it. The fraction is cut off: 120.7 seconds end at now + 120.
  window->tinctureTotalTime_0 = 120.7f;
  PlayerStat("Resistance Damage")->SetCurrentValueRaw(10, true);
  EXPECT_FLOAT_EQ(Stored("ResistanceDamage"), 10);
  EXPECT_EQ(StoredInt("ResistanceDamageDate"), now + 120);
  EXPECT_TRUE(window->startTinctureTimer_0);
  EXPECT_FLOAT_EQ(PlayerStat("Invulnerability")->currentValue(), 0);

  // The second tincture is both stronger and longer, so replacing the first would show as a stored
  // 25 or as an end at now + 600.
  window->tinctureTotalTime_0 = 600;
  PlayerStat("Resistance Damage")->SetCurrentValueRaw(25, true);
  EXPECT_FLOAT_EQ(Stored("ResistanceDamage"), 10) << "a running buff is never replaced";
  EXPECT_EQ(StoredInt("ResistanceDamageDate"), now + 120);
  EXPECT_FALSE(window->startTinctureTimer_1);
}

// The bonus is stored at once, but with no HUD the timer does not begin. The later restart picks
// the buff up, still with its 60 seconds, as no frame has counted any of them down.
TEST_F(InventoryWindowTest, without_a_hud_the_countdown_waits_for_the_next_start) {
  Build(false);
  window->tinctureTotalTime_1 = 60;
  PlayerStat("Damage Cold Weapons")->SetCurrentValueRaw(15, true);
  EXPECT_FLOAT_EQ(Stored("DamageColdWeapons"), 15);
  EXPECT_FALSE(window->startTinctureTimer_1);
  window->RestartTinctureTimers();
  EXPECT_TRUE(window->startTinctureTimer_1);
  EXPECT_FLOAT_EQ(window->tinctureTotalTime_1, 60);
}

TEST_F(InventoryWindowTest, the_countdown_ends_the_buff_and_clears_what_was_stored) {
  Build();
  auto* slot = engine.CreateObject("TinctureItem_1");
  // The HUD slot starts hidden, so finding it active later shows that the new buff switched it on.
  slot->SetActive(false);
  auto* tincture = slot->AddComponent<TinctureItem>();
  tincture->timer = engine.CreateObject("Timer", slot)->AddComponent<engine::Text>();
  hud->tinctureItem_1 = slot;
  window->tinctureTotalTime_1 = 1;
  // An icon is stored beforehand so that its return to -1 at expiry can be seen.
  game->SaveDamageColdWeaponsIcon(212);
  PlayerStat("Damage Cold Weapons")->SetCurrentValueRaw(15, true);
  ASSERT_TRUE(window->startTinctureTimer_1);
  EXPECT_TRUE(slot->ActiveSelf()) << "the HUD slot shows the new buff";
  // Half of the one-second buff passes here. The 40 frames further down bring the total to 70,
  // enough to run past its end.
  Frames(30);
  EXPECT_TRUE(window->startTinctureTimer_1);
  EXPECT_EQ(tincture->timer->text, "00:01") << "just over half a second left shows on the slot";
  EXPECT_FLOAT_EQ(PlayerStat("Damage Cold Weapons")->currentValue(), 15);
  Frames(40);
  EXPECT_FALSE(window->startTinctureTimer_1);
  EXPECT_FLOAT_EQ(PlayerStat("Damage Cold Weapons")->currentValue(), 0);
  EXPECT_FLOAT_EQ(Stored("DamageColdWeapons"), 0);
  EXPECT_EQ(StoredInt("DamageColdWeaponsDate"), 0);
  // At expiry the bonus and the date become 0 but the icon becomes -1. All three are cleared, or
  // the next start would find a half-stored buff.
  EXPECT_EQ(StoredInt("DamageColdWeaponsIcon"), -1);
  EXPECT_FALSE(slot->ActiveSelf()) << "the slot hides at expiry";
}

struct RestartCase {
  const char* what;
  // Kept in 64 bits because one case adds 1 << 40, which an int32_t cannot hold.
  int64_t endFromNow;  // seconds
  bool running;
  float bonusAfter;
};

class InventoryWindowRestartTest : public InventoryWindowTest,
                                   public ::testing::WithParamInterface<RestartCase> {};

TEST_P(InventoryWindowRestartTest, the_start_picks_up_the_stored_end) {
  const RestartCase& c = GetParam();
  services.Store().SetFloat("ResistanceDamage", 10);
  services.Store().SetInt("ResistanceDamageIcon", 211);
  // The sum is made in 64 bits and cut to the largest int32_t before it is stored. Adding in 32
  // bits would overflow before the limit could apply.
  const int64_t end =
      std::min<int64_t>(GameManager::CurrentDate() + c.endFromNow, std::numeric_limits<int32_t>::max());
  services.Store().SetInt("ResistanceDamageDate", static_cast<int32_t>(end));
  Build();
  EXPECT_EQ(window->startTinctureTimer_0, c.running);
  EXPECT_FLOAT_EQ(PlayerStat("Resistance Damage")->currentValue(), c.bonusAfter);
  EXPECT_FLOAT_EQ(Stored("ResistanceDamage"), c.bonusAfter);
  if (c.running) {
    // The remaining time is only checked to be above 0, since the exact seconds depend on the
    // clock during Build.
    EXPECT_GT(window->tinctureTotalTime_0, 0);
    EXPECT_EQ(StoredInt("ResistanceDamageIcon"), 211);
  } else {
    EXPECT_EQ(StoredInt("ResistanceDamageDate"), 0);
    EXPECT_EQ(StoredInt("ResistanceDamageIcon"), -1);
  }
}

// An end 90 seconds ahead keeps the bonus of 10 and the icon 211. An end 5 seconds ago clears the
// value, date, icon and stat. The far end is stored as 2147483647 and must still count as being in
// the future.
INSTANTIATE_TEST_SUITE_P(Rows, InventoryWindowRestartTest,
                         ::testing::ValuesIn(std::vector<RestartCase>{
                             {"an_end_in_90_s_keeps_running", 90, true, 10},
                             {"an_end_passed_clears_the_stored_values_and_the_stat", -5, false, 0},
                             {"an_end_at_the_edge_of_the_int_range_runs_without_overflow", 1LL << 40, true,
                              10},
                         }),
                         vorlane::testing::CaseNames([](const RestartCase& c) { return c.what; }));

TEST_F(InventoryWindowTest, a_duration_beyond_the_int_range_gives_the_last_date_there_is) {
  Build();
  // A float this large cannot be converted to an integer directly, as C++ leaves the result
  // undefined. The window has to limit it first, and the end becomes the last date that can be
  // stored.
  window->tinctureTotalTime_0 = 1e30f;
  PlayerStat("Resistance Damage")->SetCurrentValueRaw(10, true);
  EXPECT_EQ(StoredInt("ResistanceDamageDate"), std::numeric_limits<int32_t>::max());
}

// ---- Buttons

TEST_F(InventoryWindowTest, drop_without_a_selection_or_on_an_empty_slot_does_nothing) {
  Build();
  ASSERT_TRUE(grid->AddItem(Item(ItemName::Food_Water, 3)));
  // The first press happens before any slot object exists, so the search for a selection finds
  // nothing at all.
  window->DropButton();
  EXPECT_EQ(grid->GetItemCount(static_cast<uint32_t>(ItemName::Food_Water)), 3u);
  Slot(0, false);
  // Slot 0 holds the water but is not selected, and slot 5 is selected but empty. The drop must
  // neither take the unselected stack nor fail on the missing item.
  Slot(5, true);
  window->DropButton();
  EXPECT_EQ(grid->GetItemCount(static_cast<uint32_t>(ItemName::Food_Water)), 3u);
}

struct DropCase {
  const char* what;
  // The confirm flag is the setting, dialog tells whether a dialog exists to ask with, and
  // answerYes is read only when there is one.
  bool confirm, dialog, answerYes;
  uint32_t left;
  bool error;
};

class InventoryWindowDropTest : public InventoryWindowTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(InventoryWindowDropTest, drop_removes_the_whole_stack_as_the_settings_say) {
  const DropCase& c = GetParam();
  Build();
  settings->settings.showConfirmationDialogWhenDroppingItem = c.confirm;
  Dialogs::ConfirmationDialog* dialog = nullptr;
  if (c.dialog) {
    auto* object = engine.CreateObject("ConfirmationDialog");
    object->AddComponent<UIWindow>();
    dialog = object->AddComponent<Dialogs::ConfirmationDialog>();
    manager->confirmationDialog = dialog;
  }
  ASSERT_TRUE(grid->AddItem(Item(ItemName::Food_Water, 3)));
  std::vector<uint32_t> removed;
  // Records the amount of each removal. Dropping 3 waters must arrive as one removal of 3, not as
  // three of 1. The connection is kept in a variable so that it lasts through the drop.
  auto watch = grid->OnRemovedItem.Connect(
      [&](const ItemPtr&, uint32_t, uint32_t, uint32_t amount) { removed.push_back(amount); });
  Slot(0, true);
  window->DropButton();
  if (dialog != nullptr) {
    // The dialog must be open and show the item while the stack still lies in slot 0. The removal
    // waits for the answer.
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->item(), (*grid)[0]->item());
    c.answerYes ? dialog->Yes() : dialog->No();
  }
  EXPECT_EQ(grid->GetItemCount(static_cast<uint32_t>(ItemName::Food_Water)), c.left);
  EXPECT_EQ(removed, c.left == 0 ? std::vector<uint32_t>{3} : std::vector<uint32_t>{});
  bool logged = false;
  // Searches the log for the message's own constant, so a change of its wording does not break the
  // test.
  for (const auto& [level, line] : services.LogLines().Lines())
    logged |= line.find(InventoryWindow::kDropWithoutDialog) != std::string::npos;
  EXPECT_EQ(logged, c.error);
}

// When confirmation is required but no dialog exists, the stack of 3 stays and an error is logged:
// a missing dialog does not count as a yes.
INSTANTIATE_TEST_SUITE_P(Rows, InventoryWindowDropTest,
                         ::testing::ValuesIn(std::vector<DropCase>{
                             {"without_confirmation_the_stack_goes", false, false, false, 0, false},
                             {"confirmation_without_a_dialog_logs_and_keeps", true, false, false, 3, true},
                             {"confirmed_the_stack_goes", true, true, true, 0, false},
                             {"declined_the_stack_stays", true, true, false, 3, false},
                         }),
                         vorlane::testing::CaseNames([](const DropCase& c) { return c.what; }));

TEST_F(InventoryWindowTest, choose_and_separate_act_on_the_selected_slot) {
  Build();
  ASSERT_TRUE(grid->AddItem(Item(ItemName::Food_Water, 4)));
  // The unselected slot object is created first, so a window that took the first tagged object
  // instead of the selected one would fail here.
  SlotObject* other = Slot(3, false);
  SlotObject* selected = Slot(0, true);
  // Splits one unit off the stack of 4: slot 0 keeps 3 and the next free slot, 1, gets 1.
  window->SeparateButton();
  EXPECT_EQ((*grid)[0]->item()->currentStackSize(), 3u);
  ASSERT_TRUE((*grid)[1]->item());
  EXPECT_EQ((*grid)[1]->item()->currentStackSize(), 1u);
  window->ChooseButton();
  EXPECT_EQ(selected->uses, 1);
  EXPECT_EQ(other->uses, 0);
}

struct ShowCase {
  const char* what;
  std::optional<ItemName> selectedItem;
  bool chooseShown, buildShown;
};

class InventoryWindowShowTest : public InventoryWindowTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(InventoryWindowShowTest, showing_the_window_picks_choose_or_build) {
  const ShowCase& c = GetParam();
  Build();
  if (c.selectedItem) {
    ASSERT_TRUE(grid->AddItem(Item(*c.selectedItem)));
    Slot(0, true);
  }
  // The choice between the two buttons is made when the window is shown. Build leaves it open, so
  // it is hidden first to make the showing a real change.
  uiWindow->Hide();
  uiWindow->Show();
  EXPECT_EQ(window->chooseButton->gameObject().ActiveSelf(), c.chooseShown);
  EXPECT_EQ(window->buildButton->gameObject().ActiveSelf(), c.buildShown);
}

INSTANTIATE_TEST_SUITE_P(Rows, InventoryWindowShowTest,
                         ::testing::ValuesIn(std::vector<ShowCase>{
                             {"no_selection_shows_choose", std::nullopt, true, false},
                             {"water_selected_shows_choose", ItemName::Food_Water, true, false},
                             {"furniture_selected_shows_build", ItemName::Furniture_Bonfire, false, true},
                         }),
                         vorlane::testing::CaseNames([](const ShowCase& c) { return c.what; }));

TEST_F(InventoryWindowTest, build_on_furniture_without_a_learned_blueprint_does_nothing) {
  Build();
  ASSERT_TRUE(grid->AddItem(Item(ItemName::Furniture_Bonfire)));
  Slot(0, true);
  window->BuildButton();
  // A build that starts closes the bag, as the next test shows. The bag still being open means
  // that nothing was begun.
  EXPECT_TRUE(uiWindow->isVisible());
}

TEST_F(InventoryWindowTest,
       build_on_furniture_with_its_learned_blueprint_starts_placing_it_and_closes_the_bag) {
  Build();
  auto* building = engine.CreateObject("BuildingAssistant")->AddComponent<BuildingAssistant>();
  std::shared_ptr<CraftingBlueprint> bonfire;
  // Looks through the database for the furniture blueprint that makes a bonfire and keeps the
  // first match. An empty category pointer is replaced by an empty list, so the inner loop can run
  // without a further check.
  for (const auto& category : db->craftingCategories) {
    for (const auto& blueprint :
         category ? category->blueprints : std::vector<std::shared_ptr<CraftingBlueprint>>{}) {
      for (const auto& row : blueprint->resultItems) {
        if (!bonfire && blueprint->constructionType == ConstructionTypes::Furniture && row.item &&
            row.item->ID() == static_cast<uint32_t>(ItemName::Furniture_Bonfire))
          bonfire = blueprint;
      }
    }
  }
  ASSERT_NE(bonfire, nullptr) << "the shipped database builds the bonfire";
  // Marking the blueprint as learned is the step that separates this test from the previous one,
  // where the same press does nothing.
  bonfire->playerLearnedBlueprint = true;
  std::vector<std::pair<bool, bool>> heard;  // auto build, furniture category
  // The subscription is held in a local variable so that it is still listening when the button is
  // pressed.
  platform::Subscription listening =
      platform::Current()
          .Messenger()
          .AddListener<bool, std::optional<BuildingInventoryType::BuildingInventoryTypes>>(
              UIEvent::OPEN_BUILDING_WND,
              [&heard](bool autoBuild,
                       std::optional<BuildingInventoryType::BuildingInventoryTypes> category) {
                heard.emplace_back(autoBuild,
                                   category == BuildingInventoryType::BuildingInventoryTypes::Furniture);
              });
  ASSERT_TRUE(grid->AddItem(Item(ItemName::Furniture_Bonfire)));
  Slot(0, true);
  window->BuildButton();
  // Exactly one message is expected, with automatic building on and the furniture category chosen.
  // The assistant must then hold the very blueprint found above.
  EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, true}}))
      << "the building window opens on furniture";
  EXPECT_EQ(building->currentBlueprint, bonfire);
  EXPECT_FALSE(uiWindow->isVisible());
}

// The analytics wrapper, recording the chosen items.
class ChoiceRecorder : public DevToDevVorlane {
 public:
  // Keeps the reported name and does not call the base class, so nothing is sent on to the
  // analytics.
  void ChooseItem(const std::string& itemName) override { chosen.push_back(itemName); }
  std::vector<std::string> chosen;
};

TEST_F(InventoryWindowTest, choose_reports_the_chosen_item_and_nothing_for_an_empty_slot) {
  Build();
  auto* analytics = engine.CreateObject("Analytics")->AddComponent<ChoiceRecorder>();
  // Two waters are added so that slot 0 still holds one if choosing uses one up. The name is read
  // from that slot after the press.
  ASSERT_TRUE(grid->AddItem(Item(ItemName::Food_Water, 2)));
  SlotObject* water = Slot(0, true);
  window->ChooseButton();
  EXPECT_EQ(analytics->chosen, (std::vector<std::string>{(*grid)[0]->item()->name()}));
  // The first slot is deselected before slot 5 is made, otherwise two toggles would be on and the
  // window might choose the water again.
  water->gameObject().GetComponent<engine::Toggle>()->IsOn(false);
  Slot(5, true);
  window->ChooseButton();
  EXPECT_EQ(analytics->chosen.size(), 1u) << "an empty slot reports nothing";
}

TEST_F(InventoryWindowTest, the_gold_button_closes_the_item_windows_and_logs_without_a_store) {
  Build();
  ASSERT_TRUE(uiWindow->isVisible());
  // Presses the real button instead of calling the handler, so the connection made by the window
  // is tested too. No store exists here: the windows must close all the same, and the log must
  // name what was not found.
  window->goldButton->Press();
  EXPECT_FALSE(uiWindow->isVisible());
  bool logged = false;
  for (const auto& [level, line] : services.LogLines().Lines())
    logged |= line.find("UI/StoreMain") != std::string::npos;
  EXPECT_TRUE(logged);
}

// ---- Window, damage notice and notes

TEST_F(InventoryWindowTest, the_damage_notice_shows_only_over_the_open_window_and_hides_with_it) {
  Build();
  auto* object = engine.CreateObject("PlayerDamageTaken");
  auto* notice = object->AddComponent<UIWindow>();
  // Lets the notice window start before its visibility is tested, so its own start cannot change
  // the result later.
  Frames(1);
  manager->playerDamageTaken = notice;
  uiWindow->Hide();
  // The same event is sent twice, first with the bag hidden and then with it open. The difference
  // in the notice can come only from the bag's state.
  platform::Current().Events().TriggerEvent("PlayerDamageTaken");
  EXPECT_FALSE(notice->isVisible()) << "the inventory window is hidden";
  uiWindow->Show();
  platform::Current().Events().TriggerEvent("PlayerDamageTaken");
  EXPECT_TRUE(notice->isVisible());
  uiWindow->Hide();
  EXPECT_FALSE(notice->isVisible());
}

TEST_F(InventoryWindowTest, closing_the_bag_writes_the_collections) {
  Build();
  grid->gameObject().AddComponent<Tessaro::Inventory::ObjectSaverLoader>();
  Frames(1);
  ASSERT_TRUE(grid->AddItem(Item(ItemName::Food_Water, 3)));
  // Adding the item writes nothing yet. The collections are stored when the bag closes, so the
  // same key is empty here and filled after Hide.
  EXPECT_EQ(services.Store().GetString("Collection_Inventory", ""), "");
  uiWindow->Hide();
  // The "&" after the id is part of the search, so an id that merely begins with 5 would not pass.
  EXPECT_NE(services.Store().GetString("Collection_Inventory", "").find("ID=5&"), std::string::npos);
}

TEST_F(InventoryWindowTest, an_inactive_window_does_not_hear_the_damage) {
  Build();
  auto* notice = engine.CreateObject("PlayerDamageTaken")->AddComponent<UIWindow>();
  Frames(1);
  manager->playerDamageTaken = notice;
  // The window sits on this object, and deactivating it must stop the window from reacting to the
  // event. The notice is connected, so it would appear if the window still listened.
  window->gameObject().SetActive(false);
  platform::Current().Events().TriggerEvent("PlayerDamageTaken");
  EXPECT_FALSE(notice->isVisible());
}

struct NoteCase {
  const char* what;
  const char* scene;
  bool boxOpen;
  bool noted;
};

class InventoryWindowNoteTest : public InventoryWindowTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(InventoryWindowNoteTest, an_item_taken_from_a_box_outside_the_home_shows_its_note) {
  const NoteCase& c = GetParam();
  // The constructor has already loaded "Adventurer", so only the home needs loading. This comes
  // before Build, so the window and its managers are created in the scene under test.
  if (std::string(c.scene) == "Level01") engine.Scenes().LoadScene("Level01");
  Frames(1);
  ASSERT_TRUE(
      services.Get().Localisation().LoadTable("English", R"({"Item_Desc2": {"Item_5": "Fresh water"}})"));
  auto* boxObject = engine.CreateObject("BoxWindow");
  auto* boxWindow = boxObject->AddComponent<UIWindow>();
  boxObject->AddComponent<BoxUI>();
  Build();
  manager->box = boxObject;
  if (c.boxOpen) boxWindow->Show();
  else boxWindow->Hide();
  // Water has the id 5 and so finds the text under "Item_5". The soda added next has no entry in
  // the table and must add no line, which keeps the list at one.
  ASSERT_TRUE(grid->AddItem(Item(ItemName::Food_Water)));
  ASSERT_TRUE(grid->AddItem(Item(ItemName::Food_Soda)));  // no note
  if (c.noted) {
    ASSERT_EQ(hud->StateHeroList.size(), 1u);
    EXPECT_EQ(hud->StateHeroList.back().text, "Fresh water");
  } else {
    // Either a closed box or the home scene is enough to suppress the note.
    EXPECT_TRUE(hud->StateHeroList.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, InventoryWindowNoteTest,
                         ::testing::ValuesIn(std::vector<NoteCase>{
                             {"box_open_in_a_location", "Adventurer", true, true},
                             {"box_closed_in_a_location", "Adventurer", false, false},
                             {"box_open_at_home", "Level01", true, false},
                         }),
                         vorlane::testing::CaseNames([](const NoteCase& c) { return c.what; }));

// ---- Instance and the grid

TEST_F(InventoryWindowTest, the_window_created_last_is_the_instance_and_the_grid_joins_the_inventory) {
  Build();
  EXPECT_EQ(InventoryWindow::Instance(), window);
  EXPECT_TRUE(InventoryManager::IsInventoryCollection(grid));
  // A second window takes over the instance as soon as it is created, but it does not remove the
  // first one.
  auto* second = engine.CreateObject("Second")->AddComponent<InventoryWindow>();
  EXPECT_EQ(InventoryWindow::Instance(), second);
  Frames(1);
  EXPECT_TRUE(window->IsAlive()) << "the first window stays";
  engine::Remove(&second->gameObject());
  Frames(1);
  // The instance does not fall back to the first window, although that one is still alive. Code
  // that asks for the instance must be ready for null.
  EXPECT_EQ(InventoryWindow::Instance(), nullptr) << "never a removed window";
  // The grid shares its object with the first window, so this removes both. The grid must then
  // leave the list of inventory collections, or the manager would keep pointing at a removed one.
  engine::Remove(&grid->gameObject());
  Frames(1);
  EXPECT_FALSE(InventoryManager::IsInventoryCollection(grid));
}

}  // namespace
