// Blueprint and category records: defaults, the name texts, the category's translated name,
// and how the loader reads layouts, clips and missing keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/database/ItemDatabaseLoader.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/ItemName.h"
#include "platform/Services.h"
#include "support/CaseName.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace {

using Velkin::Pallimor::CraftingBlueprint;
using Velkin::Pallimor::CraftingCategory;
using Velkin::Pallimor::ItemAmountRow;
using Velkin::Pallimor::ItemDatabaseLoader;

// These defaults also stand in for keys the loader does not find, as
// a_missing_key_reads_as_the_blueprints_default checks further down. A changed default therefore
// also changes how a stored blueprint that lacks the key is read.
TEST(CraftingBlueprintTest, a_new_blueprint_is_an_offered_level_one_floor_of_200_durability) {
  const CraftingBlueprint blueprint;
  EXPECT_EQ(blueprint.constructionType, ConstructionTypes::Floor);
  EXPECT_EQ(blueprint.level, 1);
  EXPECT_EQ(blueprint.maxDurability, 200);
  EXPECT_EQ(blueprint.accessLevel, 1);
  EXPECT_TRUE(blueprint.playerLearnedBlueprint);
  EXPECT_TRUE(blueprint.useItemResultNameAndDescription);
  EXPECT_EQ(blueprint.successChanceFactor, 1);
  EXPECT_EQ(blueprint.craftingTimeSpeedupFactor, 1);
}

// One row of the name table. Each entry of rows becomes one result row: with true the item is
// fetched from the database, with false the row gets a null item and the ItemName beside it is not
// looked up.
struct NameCase {
  const char* what;
  bool useResults;
  std::vector<std::pair<bool, ItemName>> rows;  // (has an item, which)
  std::string name, description;
};

class CraftingBlueprintNameTest : public ::testing::TestWithParam<NameCase> {
 protected:
  // Members are built in declaration order and destroyed in reverse, so the platform services
  // exist before the shipped database is loaded and outlive it. Keep services first.
  platform::fakes::PlatformTestServices services;
  std::shared_ptr<Velkin::Pallimor::ItemDatabase> db = vorlane::testing::LoadShippedItemDatabase();
};

TEST_P(CraftingBlueprintNameTest, names_and_describes_itself_from_its_result_rows_or_its_own_texts) {
  CraftingBlueprint blueprint;
  blueprint.useItemResultNameAndDescription = GetParam().useResults;
  blueprint.customName = "Fire pit";
  blueprint.customDescription = "Warms";
  // A pair with false pushes a row whose item is null and whose amount is 1, so name() and
  // description() have to step over null items rather than follow them.
  for (const auto& [has, which] : GetParam().rows)
    blueprint.resultItems.push_back({has ? db->Item(which) : nullptr, 1});
  EXPECT_EQ(blueprint.name(), GetParam().name);
  EXPECT_EQ(blueprint.nameLocalize(), GetParam().name) << "no translations are installed";
  EXPECT_EQ(blueprint.description(), GetParam().description);
}

// Joined names put ", " only between rows that have an item: Pine Board and Rope give "Pine Board,
// Rope", while Pine Board and a null row give "Pine Board" with no separator left over. The
// description looks at the first row alone and does not move on to a later one when that row is
// null. With the flag off, the custom texts win even though a result row is there.
INSTANTIATE_TEST_SUITE_P(
    Cases, CraftingBlueprintNameTest,
    ::testing::Values(NameCase{"no_result_rows_give_empty_texts", true, {}, "", ""},
                      NameCase{"two_rows_the_second_without_an_item_name_the_first",
                               true,
                               {{true, ItemName::Resources_PineBoard}, {false, ItemName::Resources_Rope}},
                               "Pine Board",
                               ""},
                      NameCase{"two_items_are_joined_and_the_first_describes",
                               true,
                               {{true, ItemName::Resources_PineBoard}, {true, ItemName::Resources_Rope}},
                               "Pine Board, Rope",
                               ""},
                      NameCase{"a_first_row_without_an_item_describes_nothing",
                               true,
                               {{false, ItemName::Resources_Rope}, {true, ItemName::Resources_PineBoard}},
                               "Pine Board",
                               ""},
                      NameCase{"its_own_texts_without_the_flag",
                               false,
                               {{true, ItemName::Resources_PineBoard}},
                               "Fire pit",
                               "Warms"}),
    vorlane::testing::CaseNames([](const NameCase& c) { return c.what; }));

// TEST_F on the parameterised fixture runs once and has no parameter, so GetParam() must not be
// called here. The flag keeps its default of true, which makes the result items the source of the
// text. The expected value is read from the item itself, so the test still holds when the shipped
// description is reworded.
TEST_F(CraftingBlueprintNameTest, the_description_is_the_first_result_items_own) {
  CraftingBlueprint blueprint;
  blueprint.resultItems = {{db->Item(ItemName::Resources_PineBoard), 2},
                           {db->Item(ItemName::Resources_Rope), 1}};
  EXPECT_EQ(blueprint.description(), db->Item(ItemName::Resources_PineBoard)->description());
}

// The term is built as "Crafting_Category_Name/", then the name, then "_Desc_Label". The second
// half repeats the lookup after a table is loaded, which shows that a failed lookup is not
// remembered: the same category object then answers "Campfire".
TEST(CraftingCategoryTest, a_missing_name_term_logs_the_whole_term_and_gives_the_plain_name) {
  platform::fakes::PlatformTestServices services;
  CraftingCategory category;
  category.name = "Bonfire";
  EXPECT_EQ(category.nameLocalize(), "Bonfire");
  EXPECT_TRUE(
      services.LogLines().Contains("NOT FOUND KEY LOCALIZE: Crafting_Category_Name/Bonfire_Desc_Label"));
  // The part of the term before the slash is the outer key of the table and the rest is the inner
  // key, so both have to match the term that was logged above.
  ASSERT_TRUE(platform::Current().Localisation().LoadTable(
      "English", R"({"Crafting_Category_Name": {"Bonfire_Desc_Label": "Campfire"}})"));
  EXPECT_EQ(category.nameLocalize(), "Campfire");
}

// The smallest document that covers the loader tests below. The item list is empty, so item 999
// cannot be found. The crafting clip leaves out volume, pitch and loop, there is no failed clip,
// and the blueprint has only an _ID and a layout, so its other fields must come from defaults. The
// category sits at position 0 although its id is 7.
constexpr const char* kLayoutDoc = R"({
  "categories": [{"id": 0, "name": "Resources"}],
  "statDefinitions": [{"name": "Durability"}],
  "items": [],
  "craftingCategories": [{"id": 7, "name": "CarpentryTable",
    "craftingAudioClip": {"clip": "Sounds/Saw"},
    "successAudioClip": {"clip": "Sounds/Done", "volume": 0.5, "pitch": 1.2, "loop": true},
    "blueprints": [{"_ID": 46, "blueprintLayouts": [{"ID": 3, "enabled": false, "rows": [
      {"index": 0, "columns": [{"index": 0, "item": 999, "amount": 2}, {"index": 1}]},
      {"index": 1, "columns": [{"index": 3, "amount": 4}]}]}]}]}]})";

// A cell's position carries meaning in a grid, so a cell with an unknown item is emptied and
// logged but not removed. Removing it would shift the cells after it to other places.
TEST(CraftingBlueprintLoaderTest, reads_layouts_by_rows_and_keeps_a_cell_of_an_unknown_item_in_its_place) {
  platform::fakes::PlatformTestServices services;
  const auto result = ItemDatabaseLoader::FromJson(kLayoutDoc);
  ASSERT_TRUE(result) << result.error;
  // at(0) is the position in the list, not the stored id, which is checked separately as 7.
  const auto& category = *result.database->craftingCategories.at(0);
  EXPECT_EQ(category.ID, 7);
  const auto& blueprint = *category.blueprints.at(0);
  ASSERT_EQ(blueprint.blueprintLayouts.size(), 1u);
  const auto& layout = blueprint.blueprintLayouts[0];
  EXPECT_EQ(layout.ID, 3);
  EXPECT_FALSE(layout.enabled);
  ASSERT_EQ(layout.rows.size(), 2u);
  ASSERT_EQ(layout.rows[0].columns.size(), 2u);
  EXPECT_EQ(layout.rows[0].columns[0].item, nullptr);
  // The amount survives although the item was not found, so a nonzero amount alone does not mean
  // that a cell asks for something.
  EXPECT_EQ(layout.rows[0].columns[0].amount, 2);
  EXPECT_EQ(layout.rows[1].columns[0].index, 3);
  // No cell counts as input: the first names an unknown item and the other two name none.
  EXPECT_EQ(layout.InputCellCount(), 0u);
  std::vector<uint32_t> places;
  // The place handed to the callback is not the stored index. The two cells of the first row get 0
  // and 1, and the single cell of the second row gets 2 although its index is 3.
  layout.ForEachCell([&places](uint32_t place, const auto&) { places.push_back(place); });
  EXPECT_EQ(places, (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_TRUE(services.LogLines().Contains("blueprintLayouts[0].rows[0].columns[0]: left empty"));
}

// Only the success clip states its volume, pitch and loop. The crafting clip's true for loop comes
// from the default used when the key is absent. A clip's name is the last part of its path, so
// "Sounds/Saw" gives "Saw", and an absent clip record leaves a null pointer.
TEST(CraftingBlueprintLoaderTest, reads_clip_records_with_the_crafting_clip_looping_by_default) {
  platform::fakes::PlatformTestServices services;
  const auto result = ItemDatabaseLoader::FromJson(kLayoutDoc);
  ASSERT_TRUE(result) << result.error;
  const auto& category = *result.database->craftingCategories.at(0);
  ASSERT_NE(category.craftingAudioClip, nullptr);
  EXPECT_TRUE(category.craftingAudioClip->loop);
  EXPECT_EQ(category.craftingAudioClip->audioClip->name, "Saw");
  ASSERT_NE(category.successAudioClip, nullptr);
  EXPECT_FLOAT_EQ(category.successAudioClip->volume, 0.5f);
  EXPECT_FLOAT_EQ(category.successAudioClip->pitch, 1.2f);
  EXPECT_TRUE(category.successAudioClip->loop);
  EXPECT_EQ(category.failedAudioClip, nullptr);
}

// Compares against a fresh blueprint instead of repeating the numbers, so the defaults are written
// down once, in the first test of this file.
TEST(CraftingBlueprintLoaderTest, a_missing_key_reads_as_the_blueprints_default) {
  platform::fakes::PlatformTestServices services;
  const auto result = ItemDatabaseLoader::FromJson(kLayoutDoc);
  ASSERT_TRUE(result) << result.error;
  const auto& blueprint = *result.database->craftingCategories.at(0)->blueprints.at(0);
  const CraftingBlueprint fresh;
  EXPECT_EQ(blueprint.constructionType, fresh.constructionType);
  EXPECT_EQ(blueprint.level, fresh.level);
  EXPECT_EQ(blueprint.maxDurability, fresh.maxDurability);
  EXPECT_EQ(blueprint.accessLevel, fresh.accessLevel);
  EXPECT_EQ(blueprint.playerLearnedBlueprint, fresh.playerLearnedBlueprint);
}

// The ids are collected in database order and compared as a whole list. Another blueprint stored
// as not learned, or a new order of these eight, fails the test.
TEST(CraftingBlueprintLoaderTest, the_shipped_database_hides_only_the_improved_building_levels) {
  platform::fakes::PlatformTestServices services;
  auto db = vorlane::testing::LoadShippedItemDatabase();
  std::vector<int32_t> hidden;
  size_t all = 0;
  for (const auto& category : db->craftingCategories) {
    for (const auto& blueprint : category->blueprints) {
      ++all;
      if (!blueprint->playerLearnedBlueprint) hidden.push_back(blueprint->_ID);
    }
  }
  // A lower bound, so blueprints can be added without touching this line.
  EXPECT_GE(all, 55u);
  EXPECT_EQ(hidden, (std::vector<int32_t>{29, 30, 32, 33, 35, 36, 38, 39}));
}

}  // namespace

namespace {

// Every station recipe of the shipped database can be laid in its station's grid: an enabled
// layout whose cells sum to the required items, a fuel in the second slot where the window
// labels it so, and the station's sounds.
TEST(CraftingBlueprintLoaderTest, every_station_recipe_has_a_layout_of_its_required_items) {
  platform::fakes::PlatformTestServices services;
  auto db = vorlane::testing::LoadShippedItemDatabase();
  // These numbers are used as positions in craftingCategories, so the order of the categories in
  // the shipped file matters here. A position past the end makes at() throw.
  const std::vector<int32_t> stations{7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 21, 22, 23, 24};
  const std::vector<ItemName> fuels{ItemName::Resources_Charcoal, ItemName::Resources_PineLogs,
                                    ItemName::Resources_OakLogs, ItemName::Resources_AshenLog};
  for (int32_t id : stations) {
    const auto& category = *db->craftingCategories.at(static_cast<size_t>(id));
    EXPECT_FALSE(category.blueprints.empty()) << category.name;
    EXPECT_NE(category.craftingAudioClip, nullptr) << category.name;
    EXPECT_NE(category.successAudioClip, nullptr) << category.name;
    for (const auto& blueprint : category.blueprints) {
      const std::string what = category.name + " " + blueprint->name();
      // ASSERT leaves the test at the first recipe without a layout, because front() on an empty
      // vector is undefined.
      ASSERT_FALSE(blueprint->blueprintLayouts.empty()) << what;
      const auto& layout = blueprint->blueprintLayouts.front();
      EXPECT_TRUE(layout.enabled) << what;
      // Both maps go from item id to total amount, so the way a recipe is split over cells does
      // not matter: two cells of 3 of an item equal one required row of 6. Comparing whole maps
      // also catches an item that only one side has.
      std::map<uint32_t, uint64_t> cells, required;
      layout.ForEachCell([&](uint32_t place, const auto& cell) {
        // In the shipped data the stored index has to match the running place across the rows,
        // which is stricter than what the loader accepts: the layout document above has a cell
        // with index 3 at place 2.
        EXPECT_EQ(cell.index, static_cast<int32_t>(place)) << what;
        // IsInput() is asked before the item is followed, since an empty cell holds a null item.
        if (cell.IsInput()) cells[cell.item->ID()] += static_cast<uint64_t>(cell.amount);
        // Place 1 is the second slot, as places count from 0. Stations 11 and 15 are exempt, so
        // theirs may hold an ingredient that is not in the fuel list. An empty second slot passes
        // at every station.
        if (place == 1 && cell.IsInput() && id != 11 && id != 15) {
          EXPECT_NE(std::find(fuels.begin(), fuels.end(), static_cast<ItemName>(cell.item->ID())),
                    fuels.end())
              << what << ": the second slot is the fuel's";
        }
      });
      // The item is followed without a null check because the loader drops required rows whose
      // item it cannot find, unlike layout cells, which it keeps empty.
      for (const auto& row : blueprint->requiredItems) required[row.item->ID()] += row.amount;
      EXPECT_EQ(cells, required) << what;
    }
  }
}

}  // namespace
