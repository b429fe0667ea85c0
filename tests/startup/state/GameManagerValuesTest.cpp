/*
 * Checks how GameManager takes its values from the key-value store, holds them in memory and
 * writes them back. Tests that need saved state fill `store` before Start(), because the manager
 * loads its values there; the rest begin with an empty store. The plain setters change memory
 * alone, while the Save, Change and Add operations also write the store, so the tests compare the
 * getters with the stored keys. Random draws and the clock come from `services`. Windows,
 * analytics and the item database are components created in `engine`, and the manager works with
 * them only once they exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/DevToDevVorlane.h"
#include "building/file/BuildingCollection.h"
#include "crafting/InventoryWindow.h"
#include "hud/Status.h"
#include "inventory/database/ItemManager.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManagerFixture.h"
#include "support/building/BuiltParts.h"

namespace {

using startup_testing::GameManagerFixture;
using Tessaro::Inventory::RadioWave;

class GameManagerValuesTest : public GameManagerFixture {};

TEST_F(GameManagerValuesTest, a_fresh_store_gives_the_starting_player) {
  GameManager& game = Start();
  EXPECT_EQ(game.gold(), 25);
  EXPECT_EQ(game.HP(), 100);
  EXPECT_EQ(game.LVL(), 1);
  EXPECT_EQ(game.Experience(), 0);
  EXPECT_EQ(game.radiation(), 0);
  EXPECT_EQ(game.hunger(), 100);
  EXPECT_EQ(game.water(), 100);
  EXPECT_EQ(game.points(), 1);
  // Fuel never goes below 0, so a sum of 0 means that each of the three tanks is empty.
  EXPECT_EQ(game.GetFuel(Transport::Moto) + game.GetFuel(Transport::CrossCountryVehicle) +
                game.GetFuel(Transport::HangGlider),
            0);
  EXPECT_EQ(game.Reputation(), 0);
  EXPECT_EQ(game.reanimator(), 1);
  EXPECT_EQ(game.travelTransport, Transport::None);
  EXPECT_EQ(game.GetRadioMsg(), "0100011");
  EXPECT_EQ(GameManager::Instance(), &game);
}

// The comparisons are exact, with no tolerance: 1234.5678f and -0.1f must come back as the same
// floats, and 2147483647 is the largest 32-bit signed value. The setters used here apply no limits
// either, since a negative HP and a negative level are both kept. The absent keys show that
// nothing is persisted until a save operation runs.
TEST_F(GameManagerValuesTest, enciphered_numbers_read_back_exactly_and_setters_leave_the_store_alone) {
  GameManager& game = Start();
  game.gold(1234.5678f);
  game.HP(-0.1f);
  game.LVL(-7);
  game.points(2147483647);
  EXPECT_EQ(game.gold(), 1234.5678f) << "no digits lost on the way through memory";
  EXPECT_EQ(game.HP(), -0.1f);
  EXPECT_EQ(game.LVL(), -7);
  EXPECT_EQ(game.points(), 2147483647);
  EXPECT_FALSE(store.HasKey("Gold"));
  EXPECT_FALSE(store.HasKey("Points"));
}

// The store holds level and experience as floats, but the getters return whole numbers. The two
// halves together pin the rounding: 2.5 gives 2, which rules out rounding half up, and 37.5 gives
// 38, which rules out cutting off the fraction.
TEST_F(GameManagerValuesTest, stored_numbers_load_with_levels_rounded_half_to_even) {
  store.SetFloat("Gold", 40.5f);
  store.SetFloat("LVL", 2.5f);
  store.SetFloat("Experience", 37.5f);
  store.SetInt("TravelTransport", 7);
  store.SetInt("Reputation", 12);
  GameManager& game = Start();
  EXPECT_EQ(game.gold(), 40.5f);
  EXPECT_EQ(game.LVL(), 2);
  EXPECT_EQ(game.Experience(), 38);
  EXPECT_EQ(game.travelTransport, Transport::None) << "an unknown transport number";
  EXPECT_EQ(game.Reputation(), 12);
  const auto& floats = GP_PlayerPrefs::ListOfKeyFloat();
  EXPECT_NE(std::find(floats.begin(), floats.end(), "Gold"), floats.end()) << "loaded keys become tracked";
  EXPECT_EQ(std::find(floats.begin(), floats.end(), "Hunger"), floats.end()) << "missing keys stay untracked";
}

TEST_F(GameManagerValuesTest, save_operations_write_at_once_with_their_limits) {
  GameManager& game = Start();
  // Radiation must be saved first, because it sets the ceiling for health: with radiation at 30, a
  // request for 100 HP is stored as 100 - 30 = 70. Only after radiation is back at 0 does the same
  // request store 100.
  game.SaveRadiation(30, true);
  game.SaveHP(100, true);
  EXPECT_EQ(store.GetFloat("HP"), 70) << "health and radiation share 100";
  game.SaveRadiation(0, true);
  game.SaveHP(100, true);
  EXPECT_EQ(store.GetFloat("HP"), 100);

  // The player starts with 1 point, so the changes run 1 + 2 = 3 and then 3 - 5 = -2, which is
  // held at 0.
  game.ChangePoints(2);
  game.ChangePoints(-5);
  EXPECT_EQ(store.GetInt("Points"), 0);

  game.Reputation(-5);
  EXPECT_EQ(store.GetInt("Reputation"), 0);

  // The store keeps the full 12.9 while the getter drops the fraction and gives 12. This differs
  // from loading, which rounds.
  game.SaveExperience(12.9f, true);
  EXPECT_EQ(game.Experience(), 12);
  EXPECT_EQ(store.GetFloat("Experience"), 12.9f);

  game.SaveReanimator(4);
  EXPECT_EQ(game.reanimator(), 4);
  // The transport is stored as its enum number, so the numbers are part of the save format:
  // renumbering Transport would change what existing saves mean.
  game.SaveTravelTransport(Transport::HangGlider, "Glider_1");
  EXPECT_EQ(store.GetInt("TravelTransport"), 2);
  EXPECT_EQ(store.GetString("TravelTransportName"), "Glider_1");
}

// Each case sets a starting amount, applies one change and reads the stored result. Moto shows the
// upper limit: 10 + 100 = 110 is cut to 64. The cross-country vehicle shows the lower one, 2 - 5
// giving 0, and also a larger tank, since 100 + 20 = 120 is stored whole.
TEST_F(GameManagerValuesTest, fuel_stays_between_empty_and_the_tank_size) {
  struct Case {
    Transport vehicle;
    float start, change, stored;
    const char* key;
  };
  const std::vector<Case> cases = {
      {Transport::Moto, 10, 100, 64, "FuelMoto"},
      {Transport::CrossCountryVehicle, 2, -5, 0, "FuelCrossCountryVehicle"},
      {Transport::CrossCountryVehicle, 100, 20, 120, "FuelCrossCountryVehicle"},
      {Transport::HangGlider, 0, 70, 64, "FuelHangGlider"},
  };
  GameManager& game = Start();
  for (const Case& c : cases) {
    // All cases share one manager, so the start is reached by adding the difference from the
    // present amount. Before the third case the cross-country vehicle holds 0, so this adds 100.
    game.ChangeFuel(c.vehicle, c.start - game.GetFuel(c.vehicle));
    game.ChangeFuel(c.vehicle, c.change);
    EXPECT_EQ(store.GetFloat(c.key), c.stored) << c.key << " from " << c.start << " by " << c.change;
  }
  game.ChangeFuel(Transport::None, 10);
  EXPECT_EQ(game.GetFuel(Transport::None), 0);
  EXPECT_EQ(game.GetTank(Transport::None), 0);
}

// Takes the place of the real analytics component and records the levels it is told, in order.
class RecordingAnalytics : public DevToDevVorlane {
 public:
  void LevelUp(float level) override { levels.push_back(level); }
  std::vector<float> levels;
};

// The grant depends on the level being saved, not on the distance from the previous one: going
// down from 120 to 99 still grants 1 point, and going down again to 88 grants 3. Each of the five
// saves also raises the event once and reports once to analytics.
TEST_F(GameManagerValuesTest, a_new_level_grants_its_skill_points_and_tells_listeners_and_analytics) {
  GameManager& game = Start();
  auto* analytics = engine.CreateObject("Analytics")->AddComponent<RecordingAnalytics>();
  int recounts = 0;
  auto subscription =
      services.Get().Events().StartListening("ChangeCountBlueprintsNotLearning", [&] { ++recounts; });
  struct Case {
    float level;
    int granted;
  };
  for (const Case c : {Case{6, 3}, Case{7, 1}, Case{120, 1}, Case{99, 1}, Case{88, 3}}) {
    // Points add up over the loop, so only the difference shows what this level granted.
    const int before = game.points();
    game.SaveLVL(c.level, true);
    EXPECT_EQ(game.points() - before, c.granted) << "level " << c.level;
    EXPECT_EQ(store.GetFloat("LVL"), c.level);
  }
  EXPECT_EQ(recounts, 5);
  EXPECT_EQ(analytics->levels, (std::vector<float>{6, 7, 120, 99, 88}));
}

TEST_F(GameManagerValuesTest, experience_doubles_inside_the_double_experience_period_and_shows_on_the_hud) {
  GameManager& game = Start();
  auto* hud = engine.CreateObject("Status")->AddComponent<Status>();
  game.AddExperience(10);
  EXPECT_EQ(game.Experience(), 10);
  // A negative amount is ignored altogether: the total stays at 10 and the HUD list checked at the
  // end has no entry for it.
  game.AddExperience(-3);
  EXPECT_EQ(game.Experience(), 10);

  // The period is given by its end, here one hour ahead of the test clock. The next 10 therefore
  // counts as 20, and 10 + 20 = 30; the HUD shows the doubled amount.
  game.ExperienceTime(services.Get().Clock().LocalNow() + std::chrono::hours(1));
  game.AddExperience(10);
  EXPECT_EQ(game.Experience(), 30);
  EXPECT_EQ(store.GetFloat("Experience"), 30);
  EXPECT_EQ(hud->EXPInfoList, (std::deque<std::string>{"+10 EXP", "+20 EXP"}));
}

// Records the calls in place of updating a real window. The suffix " events" appears only when
// fireEvents is true, so a plain "HP 55" also proves that the false given to SaveHP was passed on.
class RecordingWindow : public Tessaro::Inventory::InventoryWindow {
 public:
  void SetHP(float value, bool fireEvents) override {
    calls.push_back("HP " + std::to_string(int(value)) + (fireEvents ? " events" : ""));
  }
  bool SetGold(float gold) override {
    calls.push_back("Gold " + std::to_string(int(gold)));
    return true;
  }
  std::vector<std::string> calls;
};

TEST_F(GameManagerValuesTest, the_inventory_window_hears_saved_values_only_while_it_exists) {
  GameManager& game = Start();
  // Saved before the window exists, so "Gold 10" must be missing from the recorded calls; it is
  // not replayed later.
  game.SaveGold(10);
  auto* window = engine.CreateObject("InventoryWindow")->AddComponent<RecordingWindow>();
  game.SaveGold(30);
  game.SaveHP(55, false);
  EXPECT_EQ(window->calls, (std::vector<std::string>{"Gold 30", "HP 55"}));
  EXPECT_EQ(store.GetFloat("Gold"), 30);
}

// The flags are a text of seven characters, one for each position. From the starting "0100011",
// Trader sets the first character and Raider clears the last. A wave number of 9 lies past the end
// and must leave the text unchanged.
TEST_F(GameManagerValuesTest, radio_flags_change_one_position_each) {
  GameManager& game = Start();
  game.RadioMsg(RadioWave::Trader, 1);
  EXPECT_EQ(store.GetString("RadioMsg"), "1100011");
  game.RadioMsg(RadioWave::Raider, 0);
  EXPECT_EQ(game.GetRadioMsg(), "1100010");
  game.RadioMsg(static_cast<RadioWave>(9), 1);
  EXPECT_EQ(game.GetRadioMsg(), "1100010") << "no ninth wave";
}

TEST_F(GameManagerValuesTest, the_reputation_shop_draws_each_candidate_once_into_the_first_slots) {
  GameManager& game = Start();
  services.Random().QueueInt(1);  // of 14, 20, 33 take 20
  services.Random().QueueInt(1);  // of 14, 33 take 33
  services.Random().QueueInt(0);  // then 14
  // Each queued number is an index into the candidates still left, so the draws must be queued
  // before this call. The stored text pairs a slot with an item ID.
  game.GenarateReputationShop({14, 20, 33});
  EXPECT_EQ(store.GetString("ReputationShop"), "0=20;1=33;2=14");
  // Removal goes by item ID and leaves a gap: slot 2 keeps its number after slot 1 is gone. An ID
  // that is not on offer, such as 99 below, changes nothing.
  game.RemoveItemReputationShop(33);
  EXPECT_EQ(store.GetString("ReputationShop"), "0=20;2=14");
  game.RemoveItemReputationShop(99);
  EXPECT_EQ(store.GetString("ReputationShop"), "0=20;2=14");
}

// A scene item database of five items; those at 0, 2 and 4 have a reputation price.
std::shared_ptr<Velkin::Pallimor::ItemDatabase> SmallDatabase() {
  auto database = std::make_shared<Velkin::Pallimor::ItemDatabase>();
  auto reputation = std::make_shared<Velkin::Pallimor::StatDefinition>();
  reputation->_statName = "Reputation Coins";
  for (int id = 0; id < 5; ++id) {
    auto item = std::make_shared<Velkin::Pallimor::InventoryItemBase>();
    item->_name = "Item" + std::to_string(id);
    if (id % 2 == 0) item->_stats.push_back(Velkin::Pallimor::StatDecorator{reputation, "3"});
    database->items.push_back(item);
  }
  return database;
}

TEST_F(GameManagerValuesTest, the_reputation_shop_offers_the_items_with_a_reputation_price) {
  GameManager& game = Start();
  game.GenarateReputationShop();
  EXPECT_TRUE(game.reputationShop.empty()) << "no item database: nothing drawn";

  // The database is added after Start(), so the shop must look it up at each draw and not only
  // when the manager loads.
  engine.CreateObject("ItemManager")->AddComponent<Velkin::Pallimor::ItemManager>()->database =
      SmallDatabase();
  // Taking index 0 three times always picks the first candidate left, so items 0, 2 and 4 fill the
  // slots in database order.
  for (int i = 0; i < 3; ++i) services.Random().QueueInt(0);
  game.GenarateReputationShop();
  EXPECT_EQ(store.GetString("ReputationShop"), "0=0;1=2;2=4");
}

TEST_F(GameManagerValuesTest, pending_raider_loot_takes_names_from_the_item_database) {
  // The database must exist before Start(), because the names are filled in while the loot text is
  // loaded.
  engine.CreateObject("ItemManager")->AddComponent<Velkin::Pallimor::ItemManager>()->database =
      SmallDatabase();
  store.SetString("RaiderItems", "ID=3&amount=2&durability=1;ID=40&amount=1&durability=0");
  GameManager& game = Start();
  ASSERT_EQ(game.raiderItems.size(), 2u);
  EXPECT_EQ(game.raiderItems[0].name, "Item3");
  EXPECT_EQ(game.raiderItems[1].name, "") << "an ID past the database";
}

// GetBuiltFurniture and ItemsBuilding are static and read what was saved, so this test needs no
// Start(). Of the five built items only Chest (Furniture) and Moto (VehicleCompleted) pass the
// filter.
TEST_F(GameManagerValuesTest, built_furniture_comes_from_the_building_file_with_its_saved_contents) {
  auto database = SmallDatabase();
  const std::vector<std::pair<const char*, ConstructionTypes>> kinds{
      {"Wall1", ConstructionTypes::Construction},
      {"Chest", ConstructionTypes::Furniture},
      {"Moto", ConstructionTypes::VehicleCompleted},
      {"Table", ConstructionTypes::FurnitureCompleted}};
  for (const auto& [name, kind] : kinds) {
    vorlane::testing::AddBuildingBlueprint(*database, name, false);
    // The helper appends to the Building category, so the last entry is the blueprint just added.
    auto& blueprint =
        database->craftingCategories[static_cast<size_t>(BlueprintCategory::Building)]->blueprints.back();
    blueprint->constructionType = kind;
    blueprint->isBox = kind == ConstructionTypes::Furniture;
  }
  engine.CreateObject("ItemManager")->AddComponent<Velkin::Pallimor::ItemManager>()->database = database;
  BuildingCollection built;
  // "Gone" is the one name here that has no blueprint in the database.
  for (const char* name : {"Wall1", "Chest", "Gone", "Moto", "Table"}) {
    built.buildingItems.push_back(std::make_shared<BuildingItem>());
    built.buildingItems.back()->blueprintName = name;
    built.buildingItems.back()->uniqueName = std::string(name) + " 1";
  }
  ASSERT_TRUE(built.Save());
  // The container key is built from the item's unique name with the space turned into an
  // underscore: "Chest 1" gives "Container_Chest_1".
  store.SetString("Container_Chest_1", "ID=3&index=0&amount=2&durability=1");

  const auto furniture = GameManager::GetBuiltFurniture();
  ASSERT_EQ(furniture.size(), 2u) << "walls, completed furniture and items without a blueprint are left out";
  EXPECT_EQ(furniture[0]->blueprintName, "Chest");
  EXPECT_EQ(furniture[1]->blueprintName, "Moto");
  const auto inside = GameManager::ItemsBuilding();
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0].name, "Item3");
  EXPECT_EQ(inside[0].amount, 2u);
  EXPECT_EQ(inside[0].nameCointainer, "Chest 1");
  EXPECT_TRUE(inside[0].isBox);
}

TEST_F(GameManagerValuesTest, joined_texts_load_what_parses_and_write_back_in_their_order) {
  // Only the first two pairs parse; an empty key, a text without "=" and a value that is no number
  // are each dropped without stopping the load.
  store.SetString("BlueprintPoints", "12=3;40=1;=5;bad;7=x");
  store.SetString("ReputationShop", "0=14;1=20");
  store.SetString("RaiderItems", "ID=14&amount=3&durability=0&extra=1;amount=5;ID=2&amount=1&durability=57");
  GameManager& game = Start();
  ASSERT_EQ(game.blueprintPoints.size(), 2u);
  EXPECT_EQ(game.reputationShop.size(), 2u);
  ASSERT_EQ(game.raiderItems.size(), 2u) << "the entry without an ID is skipped";
  EXPECT_EQ(game.raiderItems[1].durability, 57);

  // Writing back uses only the loaded pairs, so the malformed ones disappear from the store and
  // the new pair goes to the end.
  game.AddBlueprintPoints(5, 2);
  EXPECT_EQ(store.GetString("BlueprintPoints"), "12=3;40=1;5=2");
  game.ClearBlueprintPoints();
  EXPECT_EQ(store.GetString("BlueprintPoints"), "");
}

TEST_F(GameManagerValuesTest, pending_raider_loot_is_kept_until_it_is_settled) {
  store.SetString("RaiderItems", "ID=14&amount=3&durability=0;ID=2&amount=1&durability=57");
  GameManager& game = Start();
  // While loot is pending, a new raid returns false and leaves both the list and its stored text
  // untouched. RaiderFinish clears both, so the last false has a different cause.
  EXPECT_FALSE(game.RaiderLooting());
  EXPECT_EQ(game.raiderItems.size(), 2u);
  EXPECT_EQ(store.GetString("RaiderItems"), "ID=14&amount=3&durability=0;ID=2&amount=1&durability=57");

  game.RaiderFinish();
  EXPECT_TRUE(game.raiderItems.empty());
  EXPECT_EQ(store.GetString("RaiderItems"), "");
  EXPECT_FALSE(game.RaiderLooting()) << "a home without furniture yields nothing";
}

TEST_F(GameManagerValuesTest, a_second_manager_removes_itself) {
  GameManager& first = Start();
  engine.CreateObject("Another")->AddComponent<GameManager>();
  // The second manager is gone only after a frame has run, so the count is taken after this call.
  Frames(1, 0);
  EXPECT_EQ(GameManager::Instance(), &first);
  EXPECT_EQ(engine.FindObjectsOfType<GameManager>().size(), 1u);
}

}  // namespace
