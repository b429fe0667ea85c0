/*
 * Checks the rules that decide whether an item may pass a set of filters. A single filter compares
 * one property of the item with its own value, and the set combines those answers by its match
 * type. The tests go from the empty set through the ways of combining to a table with passing and
 * failing items for each kind of restriction. All items and categories come from the test database
 * of the base scene.
 */
#include <gtest/gtest.h>

#include "inventory/collections/InventoryItemFilters.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using Velkin::Pallimor::FiltersMatchType;
using Velkin::Pallimor::InventoryItemFilters;
using Velkin::Pallimor::ItemFilter;

class InventoryItemFiltersTest : public vorlane::testing::InventoryTestScene {
 protected:
  // Makes a filter on one category. The name must exist in the database, because the search result
  // is used without a check.
  ItemFilter Category(const char* name, ItemFilter::FilterType type = ItemFilter::FilterType::Equal) {
    ItemFilter f;
    f.restrictionType = ItemFilter::RestrictionType::Category;
    f.filterType = type;
    f.categoryValue = db->FindCategory(name)->ID;
    return f;
  }
};

// With no filter there is nothing to fail, so the default match type lets the item through.
TEST_F(InventoryItemFiltersTest, no_filters_pass_everything) {
  EXPECT_TRUE(InventoryItemFilters{}.IsItemAbidingFilters(*Item(ItemName::Food_Water)));
}

// Water meets only one of the two filters, so it fails while all are needed, which is the default,
// and passes once any is enough. Rope meets neither and fails even then.
TEST_F(InventoryItemFiltersTest, match_all_needs_every_filter_and_match_any_one) {
  InventoryItemFilters filters;
  filters.filters = {Category("Food"), Category("Heal")};
  EXPECT_FALSE(filters.IsItemAbidingFilters(*Item(ItemName::Food_Water)));
  filters.matchType = FiltersMatchType::MatchAny;
  EXPECT_TRUE(filters.IsItemAbidingFilters(*Item(ItemName::Food_Water)));
  EXPECT_FALSE(filters.IsItemAbidingFilters(*Item(ItemName::Resources_Rope)));
}

TEST_F(InventoryItemFiltersTest, an_unknown_match_type_fails_with_a_warning) {
  InventoryItemFilters filters;
  filters.filters = {Category("Food")};
  // 7 is outside the named match types. The set must then refuse the item, even though water
  // passes the Food filter alone, and log the number.
  filters.matchType = static_cast<FiltersMatchType>(7);
  EXPECT_FALSE(filters.IsItemAbidingFilters(*Item(ItemName::Food_Water)));
  EXPECT_TRUE(services.LogLines().Contains("Type 7 not found"));
}

TEST_F(InventoryItemFiltersTest, each_restriction_tests_its_property) {
  struct Case {
    const char* what;
    ItemFilter filter;
    ItemName item;
    bool passes;
  };
  // No filter type is set here: with its default, the stat filter only asks whether the item has
  // the stat.
  ItemFilter durable;
  durable.restrictionType = ItemFilter::RestrictionType::Stat;
  durable.statDefinitionValue = db->FindStat("Durability");
  // A copy narrowed to values above 40. The stone axe passes it and the bat does not.
  ItemFilter durableAbove40 = durable;
  durableAbove40.filterType = ItemFilter::FilterType::GreatherThan;
  durableAbove40.floatValue = 40;
  ItemFilter rare;
  rare.restrictionType = ItemFilter::RestrictionType::Rarity;
  rare.rarityValue = 1;
  ItemFilter consumables;
  // The text restriction compares the item's class name, so renaming that class would change which
  // items pass.
  consumables.restrictionType = ItemFilter::RestrictionType::Text;
  consumables.stringValue = "ConsumableInventoryItem";
  ItemFilter light;
  light.restrictionType = ItemFilter::RestrictionType::Number;
  light.filterType = ItemFilter::FilterType::LessThan;
  light.floatValue = 1.5f;
  const Case cases[] = {
      {"category", Category("Weapons"), ItemName::Weapons_StoneAxe, true},
      {"other category", Category("Weapons", ItemFilter::FilterType::NotEqual), ItemName::Weapons_StoneAxe,
       false},
      {"has the stat", durable, ItemName::Weapons_StoneAxe, true},
      {"lacks the stat", durable, ItemName::Food_Water, false},
      {"stat above", durableAbove40, ItemName::Weapons_StoneAxe, true},
      {"stat not above", durableAbove40, ItemName::Weapons_Bat, false},
      {"rarity", rare, ItemName::Resources_Rope, true},
      {"no rarity", rare, ItemName::Food_Water, false},
      {"class name", consumables, ItemName::Food_Water, true},
      {"other class", consumables, ItemName::Resources_Rope, false},
      {"light", light, ItemName::Food_Water, true},
      {"heavy", light, ItemName::Resources_PineLogs, false},
  };
  // The row's text is added to a failure because all rows share this line, and EXPECT lets the
  // remaining rows run after one fails.
  for (const auto& c : cases) EXPECT_EQ(c.filter.IsItemAbidingFilter(*Item(c.item)), c.passes) << c.what;
}

}  // namespace
