/*
 * Checks how loot containers are filled, with the random numbers replaced by a queue of chosen
 * values. A weighted draw first decides the number of places, then each place draws a row, a stack
 * size and a durability percentage, so values must be queued in exactly that order. Chests are
 * assembled while inactive and generate their content when they are activated. Other tests call
 * the generator directly, hold loot back for a saved location, and cover the older mode, in which
 * each row passes or fails by its own chance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/loot/InventoryItemPercentageLootGenerator.h"
#include "inventory/loot/PercentageItemLootGenerator.h"
#include "locations/LocationSaverLoader.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/inventory/InventoryTestScene.h"
#include "support/inventory/TestItemContainer.h"

namespace {

using Tessaro::Inventory::CellChance;
using Tessaro::Inventory::InventoryItemPercentageLootGenerator;
using Velkin::Pallimor::InventoryItemGeneratorItem;

using Chest = vorlane::testing::TestItemContainer;

class InventoryItemPercentageLootGeneratorTest : public vorlane::testing::InventoryTestScene {
 protected:
  InventoryItemGeneratorItem Row(ItemName name, float weight, uint32_t minStack = 1, uint32_t maxStack = 1,
                                 float minPercent = 0, float maxPercent = 0) {
    InventoryItemGeneratorItem row(db->Item(name), 1);
    row.probabilityWeight = weight;
    row.minStackSize = minStack;
    row.maxStackSize = maxStack;
    row.durabilityMinPercent = minPercent;
    row.durabilityMaxPercent = maxPercent;
    return row;
  }
  // A chest whose generator runs at its creation with the given tables.
  Chest* MakeLootChest(std::vector<CellChance> fill, std::vector<InventoryItemGeneratorItem> rows) {
    // The object is inactive while its parts are added, so the generator cannot run before its
    // tables are set. Activating it at the end starts the generation, and the chest is returned
    // already filled.
    engine::GameObject* object = engine::GameObject::Create("Chest");
    object->SetActive(false);
    auto* chest = object->AddComponent<Chest>();
    auto* generator = object->AddComponent<InventoryItemPercentageLootGenerator>();
    generator->flagNewGenerator = true;
    generator->CellChanceArray = std::move(fill);
    generator->items = std::move(rows);
    object->SetActive(true);
    return chest;
  }
  // Values are taken in the order they were queued. One too many or too few shifts the meaning of
  // those after it.
  void Draws(std::initializer_list<float> values) {
    for (float v : values) services.Random().QueueFloat(v);
  }
};

struct FillCase {
  float draw;
  int32_t cells;
};

class InventoryItemPercentageLootGeneratorFillTest : public InventoryItemPercentageLootGeneratorTest,
                                                     public ::testing::WithParamInterface<FillCase> {};

TEST_P(InventoryItemPercentageLootGeneratorFillTest, a_weighted_draw_picks_the_row_it_falls_in) {
  // One place has weight 3 and two places weight 1, together 4. A draw of 0.74 gives 2.96 and
  // stays in the first row, 0.76 gives 3.04 and falls in the second, and 1.0 sits on the upper end
  // and must still pick a row.
  const std::vector<CellChance> table{{1, 3}, {2, 1}};
  services.Random().QueueFloat(GetParam().draw);
  EXPECT_EQ(InventoryItemPercentageLootGenerator::ChooseNumberCells(table), GetParam().cells)
      << "draw " << GetParam().draw;
}

INSTANTIATE_TEST_SUITE_P(ThreeToOne, InventoryItemPercentageLootGeneratorFillTest,
                         ::testing::ValuesIn(std::vector<FillCase>{
                             {0.0f, 1}, {0.74f, 1}, {0.76f, 2}, {1.0f, 2}}),
                         ::vorlane::testing::CaseNames([](const FillCase& c) {
                           return "draw " + ::testing::PrintToString(c.draw);
                         }));

TEST_F(InventoryItemPercentageLootGeneratorTest,
       an_empty_fill_table_gives_no_places_and_zero_weights_give_the_last_row) {
  // An empty table gives 0 without a value being queued for it. With a total weight of 0 no draw
  // can fall inside a row, so the last one, with 4 places, is the result.
  EXPECT_EQ(InventoryItemPercentageLootGenerator::ChooseNumberCells({}), 0);
  services.Random().QueueFloat(0.5f);
  EXPECT_EQ(InventoryItemPercentageLootGenerator::ChooseNumberCells({{1, 0}, {4, 0}}), 4);
}

TEST_F(InventoryItemPercentageLootGeneratorTest, a_scripted_draw_sequence_gives_the_expected_container) {
  // Fill: 2 places. First pick 0.5 of weight 4 lands on the water row (stack 2.9 -> 2, new);
  // second pick 0.75 of the remaining weight 2 lands on the katana (stack 0.2 -> 1, 50 % left).
  Draws({0.9f, 0.5f, 2.9f, 0.0f, 0.75f, 0.2f, 50.0f});
  // The queue is filled before this call because the chest generates its items inside it. The
  // first value, 0.9 of a total weight of 2, is 1.8 and selects two places. For the second pick,
  // 0.75 of 2 is 1.5, just past the meat's share of 1.
  Chest* chest =
      MakeLootChest({{1, 1}, {2, 1}}, {Row(ItemName::Food_Meat, 1), Row(ItemName::Food_Water, 2, 1, 3),
                                       Row(ItemName::Weapons_Katana, 1, 0, 2, 50, 50)});
  const auto& items = chest->items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->ID(), static_cast<uint32_t>(ItemName::Food_Water));
  EXPECT_EQ(items[0]->currentStackSize(), 2u);
  EXPECT_EQ(items[0]->durability(), 0);
  EXPECT_EQ(items[1]->ID(), static_cast<uint32_t>(ItemName::Weapons_Katana));
  EXPECT_EQ(items[1]->currentStackSize(), 1u);
  EXPECT_EQ(items[1]->durability(), 25) << "worn to the whole part of half its maximum of 50";
  EXPECT_NE(items[1].get(), db->Item(ItemName::Weapons_Katana).get()) << "a copy, not the database entry";
}

TEST_F(InventoryItemPercentageLootGeneratorTest, a_row_is_drawn_at_most_once_per_container) {
  // Both picks use 0.1, which would land on the meat each time if its row were not taken out after
  // the first. The third place finds no row left, so three places yield two items.
  Draws({0.0f, 0.1f, 1.0f, 0.0f, 0.1f, 1.0f, 0.0f, 0.1f});
  Chest* chest = MakeLootChest({{3, 1}}, {Row(ItemName::Food_Meat, 1), Row(ItemName::Food_Water, 1)});
  ASSERT_EQ(chest->items().size(), 2u);
  EXPECT_NE(chest->items()[0]->ID(), chest->items()[1]->ID());
}

TEST_F(InventoryItemPercentageLootGeneratorTest,
       stacks_of_zero_become_one_and_full_durability_leaves_items_new) {
  // The generator is used without a game object, since GenerateItems needs just its rows and the
  // number of places.
  InventoryItemPercentageLootGenerator generator;
  generator.items = {Row(ItemName::Weapons_Katana, 1, 0, 0, 100, 100)};
  Draws({0.3f, 0.0f, 100.0f});
  auto items = generator.GenerateItems(1, false);
  ASSERT_EQ(items.size(), 1u);
  // A stack range of 0 to 0 still gives one unit. The percentage is what remains, so 100 means no
  // wear and a durability of 0.
  EXPECT_EQ(items[0]->currentStackSize(), 1u);
  EXPECT_EQ(items[0]->durability(), 0);
  EXPECT_TRUE(generator.GenerateItems(0, false).empty());
}

TEST_F(InventoryItemPercentageLootGeneratorTest, the_counting_mode_gives_bare_records_with_the_item_id) {
  InventoryItemPercentageLootGenerator generator;
  generator.items = {Row(ItemName::Food_Soda, 1)};
  // With the second argument set, the result carries the item's id but no name, so it serves for
  // counting and not as a finished item. With a single row the pick is the same whatever the draw.
  auto items = generator.GenerateItems(1, true);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->ID(), static_cast<uint32_t>(ItemName::Food_Soda));
  EXPECT_TRUE(items[0]->name().empty());
}

TEST_F(InventoryItemPercentageLootGeneratorTest,
       no_loot_is_generated_while_a_saved_state_of_the_location_waits) {
  auto* game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
  game->CurrentLocation = "TentTown";
  // The key is a fixed prefix followed by the current location's name. A stored value under it,
  // together with a saver that has not finished loading, holds the loot back.
  GP_PlayerPrefs::SetString("LocationSaveTentTown", "{\"Items\":[]}");
  auto* saver = engine.CreateObject("LocationSaver")->AddComponent<LocationSaverLoader>();
  Chest* waiting = MakeLootChest({{1, 1}}, {Row(ItemName::Food_Meat, 1)});
  EXPECT_TRUE(waiting->items().empty());
  // The saved text is still there. Only the loaded flag changes, and that is enough for the next
  // chest to be filled.
  saver->isLoaded = true;
  Chest* restored = MakeLootChest({{1, 1}}, {Row(ItemName::Food_Meat, 1)});
  EXPECT_EQ(restored->items().size(), 1u) << "once the state is restored, loot comes again";
}

TEST_F(InventoryItemPercentageLootGeneratorTest, scene_presets_follow_the_generated_items_as_single_copies) {
  engine::GameObject* object = engine::GameObject::Create("Car");
  object->SetActive(false);
  auto* chest = object->AddComponent<Chest>();
  // The presets must be in the chest before it is activated. The null entry is skipped, and the
  // rope's stack of 5 is cut to a single unit behind the generated soda.
  chest->items({Item(ItemName::Resources_Rope, 5), nullptr});
  auto* generator = object->AddComponent<InventoryItemPercentageLootGenerator>();
  generator->flagNewGenerator = true;
  generator->CellChanceArray = {{1, 1}};
  generator->items = {Row(ItemName::Food_Soda, 1)};
  object->SetActive(true);
  ASSERT_EQ(chest->items().size(), 2u);
  EXPECT_EQ(chest->items()[0]->ID(), static_cast<uint32_t>(ItemName::Food_Soda));
  EXPECT_EQ(chest->items()[1]->ID(), static_cast<uint32_t>(ItemName::Resources_Rope));
  EXPECT_EQ(chest->items()[1]->currentStackSize(), 1u);
}

TEST_F(InventoryItemPercentageLootGeneratorTest,
       a_loot_pile_enabled_at_run_time_that_draws_nothing_removes_itself) {
  engine::GameObject* object = engine::GameObject::Create("Pile");
  object->SetActive(false);
  object->AddComponent<Chest>();
  auto* generator = object->AddComponent<InventoryItemPercentageLootGenerator>();
  generator->flagNewGenerator = true;
  // Set for a pile that is enabled during play rather than at the start of the game.
  generator->generateAtGameStart = false;
  generator->CellChanceArray = {{0, 1}};
  // A raw pointer would not reveal that the object is gone, while this reference turns empty. The
  // pile draws 0 places and has disappeared after one frame.
  engine::Ref<engine::GameObject> pile = object;
  object->SetActive(true);
  Frames(1);
  EXPECT_FALSE(pile);
}

TEST_F(InventoryItemPercentageLootGeneratorTest,
       the_older_mode_takes_rows_by_their_own_chance_up_to_the_drawn_total) {
  Tessaro::Inventory::PercentageItemLootGenerator generator;
  generator.SetItems(
      {db->Item(ItemName::Food_Meat), db->Item(ItemName::Food_Water), db->Item(ItemName::Food_Soda)}, 0.5f);
  // The wanted total, between 1 and 3, is drawn as an integer and comes from a queue of its own.
  services.Random().QueueInt(2);
  // Sort keys put Soda first, then Meat, then Water; Soda passes, Meat fails, Water passes.
  Draws({0.5f, 0.9f, 0.1f, 0.4f, 1.0f, 0.6f, 0.2f, 1.0f});
  auto items = generator.Generate(1, 3, true);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->ID(), static_cast<uint32_t>(ItemName::Food_Soda));
  EXPECT_EQ(items[1]->ID(), static_cast<uint32_t>(ItemName::Food_Water));
}

}  // namespace
