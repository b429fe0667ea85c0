/*
 * Follows item data from JSON text to a loaded ItemDatabase, using the shipped content file, a
 * small fixture and documents broken on purpose. The rule behind most checks is that an item's
 * position in the list, its id and its ItemName value are the same number, and that its category
 * and name together spell the enumerator. The loader answers with a result that tests as true or
 * false and carries either the database or an error text, so the tests check it before they follow
 * the database. A broken item fails the whole load, while a blueprint row with an unknown item is
 * only skipped and logged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "inventory/database/BlueprintCategory.h"
#include "inventory/database/ItemDatabaseLoader.h"
#include "inventory/items/CurrencyInventoryItem.h"
#include "inventory/items/ItemName.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/InventoryFixtureDatabase.h"

namespace {

using Velkin::Pallimor::ItemDatabase;
using Velkin::Pallimor::ItemDatabaseLoader;

// VORLANE_SOURCE_DIR must be defined by the build as a string literal. The path leads to the
// content in the source tree, so an edit to the file is seen without a copy step.
std::string ContentPath() { return std::string(VORLANE_SOURCE_DIR) + "/content/items/ItemDatabase.json"; }

// Valid values run from 0 to kItemNameCount - 1. The values just outside, kItemNameCount and -1,
// give an empty text instead of reading beyond the names.
TEST(ItemNameTest, has_352_values_with_their_exact_names) {
  EXPECT_EQ(ItemNameText(ItemName::Clothes_BagNormal), "Clothes_BagNormal");
  EXPECT_EQ(ItemNameText(ItemName::Food_Water), "Food_Water");
  EXPECT_EQ(ItemNameText(ItemName::Trash_ElectroschemeOfTheRobot), "Trash_ElectroschemeOfTheRobot");
  EXPECT_EQ(static_cast<int>(ItemName::Trash_ElectroschemeOfTheRobot), kItemNameCount - 1);
  EXPECT_EQ(ItemNameText(static_cast<ItemName>(kItemNameCount)), "");
  EXPECT_EQ(ItemNameText(static_cast<ItemName>(-1)), "");
}

// The two letters look like Latin c and C but are two bytes each in UTF-8, in the enumerators as
// well as in their texts. Retyping either name on a Latin keyboard makes a different identifier
// and breaks the lookup by text.
TEST(ItemNameTest, keeps_the_two_cyrillic_letters_byte_exact) {
  // U+0441 in "Deficientсhip" and U+0421 in "Сigars".
  EXPECT_EQ(ItemNameText(ItemName::Resources_Deficientсhip), "Resources_Deficient\xd1\x81hip");
  // A hex escape runs on for as long as hex digits follow. This one ends at the i, which is not a
  // hex digit, so the literal needs no split.
  EXPECT_EQ(ItemNameText(ItemName::Resources_Сigars), "Resources_\xd0\xa1igars");
  // The numbers are fixed because an ItemName value doubles as the item's id and its position in
  // the database.
  EXPECT_EQ(static_cast<int>(ItemName::Resources_Deficientсhip), 244);
  EXPECT_EQ(static_cast<int>(ItemName::Resources_Сigars), 248);
  EXPECT_FALSE(ParseItemName("Resources_Cigars").has_value());
  EXPECT_EQ(ParseItemName("Resources_\xd0\xa1igars"), ItemName::Resources_Сigars);
}

// Spaces and signs are dropped and the case of the letters is kept, so "Skip to A-Sector+" becomes
// "SkiptoASector". Categories of food or resources shrink to that one word, "Cooked Food" to
// "Food", while "Card Access" keeps both of its words.
TEST(ItemDatabaseNameRuleTest, builds_enumeration_names_from_category_and_item_names) {
  EXPECT_EQ(ItemDatabase::EnumName("Cooked Food", "Yucca Cooked"), "Food_YuccaCooked");
  EXPECT_EQ(ItemDatabase::EnumName("Mined Resources", "Iron Ore"), "Resources_IronOre");
  EXPECT_EQ(ItemDatabase::EnumName("Collective Food", "Mutafrukt 1"), "Food_Mutafrukt1");
  EXPECT_EQ(ItemDatabase::EnumName("Card Access", "Skip to A-Sector+"), "CardAccess_SkiptoASector");
}

class ItemDatabaseLoaderGameDataTest : public ::testing::Test {
 protected:
  platform::fakes::PlatformTestServices services;
  // The file is read anew for each test, after the services above have been built. A failed load
  // shows only in the result, which is why each test starts by asserting it.
  ItemDatabaseLoader::Result loaded = ItemDatabaseLoader::FromFile(ContentPath());
};

TEST_F(ItemDatabaseLoaderGameDataTest, loads_every_item_with_entry_id_and_name_in_step) {
  ASSERT_TRUE(loaded) << loaded.error;
  const ItemDatabase& db = *loaded.database;
  // Asserted before the loop, since the loop indexes the list by every ItemName value.
  ASSERT_EQ(db.items.size(), static_cast<size_t>(kItemNameCount));
  for (int32_t i = 0; i < kItemNameCount; ++i) {
    const auto& item = db.items[static_cast<size_t>(i)];
    ASSERT_TRUE(item) << "entry " << i;
    EXPECT_EQ(item->ID(), static_cast<uint32_t>(i));
    EXPECT_EQ(ItemDatabase::EnumName(item->categoryName(), item->name()),
              ItemNameText(static_cast<ItemName>(i)));
    // The loader's own rule admits a stack size of 0, as its message in the broken cases says, so
    // the minimum of 1 for shipped items is held here.
    EXPECT_GE(item->maxStackSize(), 1u) << ItemNameText(static_cast<ItemName>(i));
  }
  EXPECT_EQ(db.craftingCategories.size(), 28u);
}

TEST_F(ItemDatabaseLoaderGameDataTest, gives_tools_wear_weapons_damage_and_food_effects) {
  ASSERT_TRUE(loaded) << loaded.error;
  const ItemDatabase& db = *loaded.database;
  // Gives the value of the first stat with that name, or an empty text when the item has none. A
  // comparison with "" below therefore asks for two things: the stat is present and its value is
  // not empty.
  auto valueOf = [&](ItemName name, const std::string& stat) -> std::string {
    for (const auto& d : db.Item(name)->stats()) {
      if (d.stat()->statName() == stat) return d.value;
    }
    return "";
  };
  EXPECT_NE(valueOf(ItemName::Weapons_StoneAxe, "Durability"), "");
  EXPECT_NE(valueOf(ItemName::Weapons_AK47, "Attack Range"), "");
  EXPECT_NE(valueOf(ItemName::Weapons_Katana, "Damage"), "");
  EXPECT_NE(valueOf(ItemName::Food_Water, "Water"), "");
  EXPECT_NE(valueOf(ItemName::Food_Steak, "Hunger"), "");
  EXPECT_NE(valueOf(ItemName::Clothes_KevlarHelmet, "Defence"), "");
  // The cast gives null unless the loader built the currency class for this entry, so this checks
  // the created type and not just the data.
  EXPECT_NE(dynamic_cast<Velkin::Pallimor::CurrencyInventoryItem*>(db.Item(ItemName::Money_Gold).get()),
            nullptr);
  const auto* building = db.Crafting(static_cast<int32_t>(BlueprintCategory::Building));
  ASSERT_NE(building, nullptr);
  ASSERT_FALSE(building->blueprints.empty());
  EXPECT_EQ(building->blueprints.front()->constructionType, ConstructionTypes::Floor);
  EXPECT_GT(building->blueprints.front()->maxDurability, 0);
}

// The row in the middle names an item the fixture lacks. The log counts rows as they are written,
// so it reports requiredItems[1], while the loaded list closes the gap and has Rope at index 1.
TEST(ItemDatabaseLoaderTest, loads_and_skips_a_blueprint_row_outside_the_database_with_a_log_line) {
  platform::fakes::PlatformTestServices services;
  auto db = vorlane::testing::LoadInventoryFixtureDatabase();
  ASSERT_TRUE(db);
  const auto& axe = *db->craftingCategories.at(0)->blueprints.at(0);
  ASSERT_EQ(axe.requiredItems.size(), 2u);
  EXPECT_EQ(axe.requiredItems[0].item->ID(), static_cast<uint32_t>(ItemName::Resources_PineLogs));
  EXPECT_EQ(axe.requiredItems[1].item->ID(), static_cast<uint32_t>(ItemName::Resources_Rope));
  EXPECT_TRUE(services.LogLines().Contains("craftingCategories[0].blueprints[0].requiredItems[1]: skipped"));
  // Both lookups, by number and by name, answer null for an item that is not in the database.
  EXPECT_EQ(db->Item(999u), nullptr);
  EXPECT_EQ(db->Item(ItemName::Trash_Toaster), nullptr);
}

struct BrokenCase {
  const char* what;
  std::string json;
  std::string expected;  // part of the error
};

// Wraps item entries in a document that is otherwise valid, with two categories and one stat. Each
// case then differs from a good document only in the entry it passes in.
std::string ItemsDoc(const std::string& items) {
  return R"({"categories": [{"id": 0, "name": "Clothes"}, {"id": 1, "name": "Money"}],
             "statDefinitions": [{"name": "Durability"}], "items": [)" +
         items + "]}";
}

class ItemDatabaseLoaderBrokenTest : public ::testing::TestWithParam<BrokenCase> {
 protected:
  platform::fakes::PlatformTestServices services;
};

// The expected text is searched for inside the error, so a case may give only the part that
// matters. When it is not found, the full error is printed.
TEST_P(ItemDatabaseLoaderBrokenTest, fails_with_a_message_naming_the_entry) {
  const auto result = ItemDatabaseLoader::FromJson(GetParam().json);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find(GetParam().expected), std::string::npos) << result.error;
}

// A correct entry for position 0, so the case that appends to it goes wrong only at position 1,
// where the id says 5.
const std::string kBag = R"({"id": 0, "name": "Bag Normal", "category": "Clothes"})";

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemDatabaseLoaderBrokenTest,
    ::testing::Values(
        BrokenCase{"not json", "{\"items\": [", "not valid JSON"},
        BrokenCase{"not an object", "[1, 2]", "must be an object"},
        BrokenCase{"id out of step",
                   ItemsDoc(kBag + R"(, {"id": 5, "name": "Bag Military", "category": "Clothes"})"),
                   "items[1] (Bag Military): id 5 differs from its position 1"},
        BrokenCase{"missing id", ItemsDoc(R"({"name": "Bag Normal", "category": "Clothes"})"),
                   "items[0] (Bag Normal): id missing"},
        BrokenCase{"name off the enumeration",
                   ItemsDoc(R"({"id": 0, "name": "Bag Big", "category": "Clothes"})"),
                   "items[0] (Bag Big): names \"Clothes_BagBig\" where ItemName 0 is \"Clothes_BagNormal\""},
        BrokenCase{"unknown category", ItemsDoc(R"({"id": 0, "name": "Bag Normal", "category": "Hats"})"),
                   "items[0] (Bag Normal): no category named \"Hats\""},
        BrokenCase{"wrong type",
                   ItemsDoc(R"({"id": 0, "name": "Bag Normal", "category": "Clothes", "weight": "heavy"})"),
                   "items[0] (Bag Normal): \"weight\" must be a number"},
        BrokenCase{"negative stack",
                   ItemsDoc(R"({"id": 0, "name": "Bag Normal", "category": "Clothes", "maxStackSize": -3})"),
                   "items[0] (Bag Normal): \"maxStackSize\" must be a whole number from 0"},
        BrokenCase{"unknown stat", ItemsDoc(R"({"id": 0, "name": "Bag Normal", "category": "Clothes",
                                               "stats": [{"stat": "Luck", "value": "3"}]})"),
                   "items[0] (Bag Normal).stats[0]: no stat named \"Luck\""},
        BrokenCase{"unknown class",
                   ItemsDoc(R"({"id": 0, "name": "Bag Normal", "category": "Clothes", "class": "Hat"})"),
                   "items[0] (Bag Normal): no item class \"Hat\""},
        BrokenCase{"unknown action", ItemsDoc(R"({"id": 0, "name": "Bag Normal", "category": "Clothes",
                                                 "stats": [{"stat": "Durability", "value": "3", "action": "Boost"}]})"),
                   "\"action\" has no value \"Boost\""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "id out of
      // step" becomes "id_out_of_step". The names also have to differ from each other.
      std::string name = info.param.what;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

}  // namespace
