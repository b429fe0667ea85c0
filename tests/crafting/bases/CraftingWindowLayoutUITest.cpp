// The grid matching: position-exact layouts, amounts summed per item, any extra item failing
// every layout, the first accepted blueprint winning; and the grid's size log lines.
#include <gtest/gtest.h>

#include "crafting/CraftingScene.h"
#include "crafting/bases/CraftingWindowLayoutUI.h"
#include "support/CaseName.h"

namespace {

// Checks which blueprint, if any, a grid of items forms. The fixture fills a category with four
// recipes chosen to collide or nearly match: two share one layout, one needs the same item in two
// cells, and one has a disabled layout before an enabled one. Each table row lays items into a
// fresh grid and names the expected blueprint by its index. The remaining tests replace the
// category, change its declared size, or switch the grid to references.
struct Laid {
  uint32_t slot;
  ItemName item;
  uint32_t amount;
};

struct MatchCase {
  const char* what;
  std::vector<Laid> grid;
  int matched;  // index of the blueprint, -1: none
};

class CraftingWindowLayoutUIMatchTest : public vorlane::testing::CraftingScene,
                                        public ::testing::WithParamInterface<MatchCase> {
 protected:
  CraftingWindowLayoutUIMatchTest() {
    StationWindow();
    // Order matters: indices 0 and 2 have identical layouts, so only their place in the list
    // decides which is found, and the table's matched values index this list.
    blueprints = {
        Recipe(ItemName::Weapons_Club, 1, 10,
               {Layout({{0, ItemName::Resources_PineLogs, 1}, {1, ItemName::Resources_Rope, 1}})}),
        Recipe(ItemName::Resources_Rope, 1, 10,
               {Layout({{0, ItemName::Resources_VegetableFiber, 2},
                        {1, ItemName::Resources_VegetableFiber, 3}})}),
        Recipe(ItemName::Weapons_Spear, 1, 10,
               {Layout({{0, ItemName::Resources_PineLogs, 1}, {1, ItemName::Resources_Rope, 1}})}),
        Recipe(ItemName::Resources_StoneBrick, 1, 10,
               {Layout({{4, ItemName::Resources_Limestone, 3}}),
                Layout({{8, ItemName::Resources_Limestone, 3}})}),
    };
    // Only the layout using slot 4 is switched off; the blueprint itself can still match through
    // its second layout at slot 8.
    blueprints[3]->blueprintLayouts[0].enabled = false;
    window->currentCategory = Recipes(7, blueprints);
  }
  std::vector<Blueprint> blueprints;
};

// A blueprint matches when its named slots hold the right items, no other slot is filled, and each
// item's total reaches the layout's total. Amounts above that are accepted: 4 logs and 2 ropes
// still form the 1 and 1 recipe.
TEST_P(CraftingWindowLayoutUIMatchTest, finds_the_blueprint_the_grid_forms) {
  auto* grid = PlainGrid("Grid");
  for (const auto& laid : GetParam().grid) Put(grid, laid.slot, laid.item, laid.amount);
  const auto found = window->GetBlueprintFromCurrentLayout(grid, window->currentCategory);
  EXPECT_EQ(found, GetParam().matched < 0 ? nullptr : blueprints[GetParam().matched]);
}

// The fiber recipe asks for 2 and 3 in its cells. Laying 4 and 1 matches because the sum is 5,
// although the second cell is short; 2 and 2 give 4 and fail. The extra rope in slot 5 fails
// although rope is part of the recipe, because that slot is not.
INSTANTIATE_TEST_SUITE_P(
    Grids, CraftingWindowLayoutUIMatchTest,
    ::testing::Values(
        MatchCase{"the_first_row_exactly",
                  {{0, ItemName::Resources_PineLogs, 1}, {1, ItemName::Resources_Rope, 1}},
                  0},
        MatchCase{"the_first_of_two_accepting_blueprints_wins",
                  {{0, ItemName::Resources_PineLogs, 4}, {1, ItemName::Resources_Rope, 2}},
                  0},
        MatchCase{"the_same_items_one_slot_to_the_right",
                  {{1, ItemName::Resources_PineLogs, 1}, {2, ItemName::Resources_Rope, 1}},
                  -1},
        MatchCase{"the_items_swapped",
                  {{0, ItemName::Resources_Rope, 1}, {1, ItemName::Resources_PineLogs, 1}},
                  -1},
        MatchCase{"two_cells_of_one_item_with_5_in_all",
                  {{0, ItemName::Resources_VegetableFiber, 4}, {1, ItemName::Resources_VegetableFiber, 1}},
                  1},
        MatchCase{"two_cells_of_one_item_with_only_4",
                  {{0, ItemName::Resources_VegetableFiber, 2}, {1, ItemName::Resources_VegetableFiber, 2}},
                  -1},
        MatchCase{"an_extra_item_no_cell_names",
                  {{0, ItemName::Resources_PineLogs, 1},
                   {1, ItemName::Resources_Rope, 1},
                   {5, ItemName::Resources_Rope, 1}},
                  -1},
        MatchCase{"a_cell_left_empty", {{0, ItemName::Resources_PineLogs, 1}}, -1},
        MatchCase{"a_disabled_layout", {{4, ItemName::Resources_Limestone, 3}}, -1},
        MatchCase{"the_enabled_layout_after_it", {{8, ItemName::Resources_Limestone, 3}}, 3},
        MatchCase{"an_empty_grid", {}, -1}),
    vorlane::testing::CaseNames([](const MatchCase& c) { return c.what; }));

// Uses the parameterised fixture through TEST_F, so GetParam() has no value here and must not be
// called. With no inputs to look for, the layout accepts the empty grid, and a single rope is
// already an extra item.
TEST_F(CraftingWindowLayoutUIMatchTest, a_layout_without_inputs_matches_only_an_empty_grid) {
  auto water = Recipe(ItemName::Food_Water, 1, 300, {Layout({})});
  window->currentCategory = Recipes(9, {water});
  auto* grid = PlainGrid("Grid");
  EXPECT_EQ(window->GetBlueprintFromCurrentLayout(grid, window->currentCategory), water);
  Put(grid, 0, ItemName::Resources_Rope, 1);
  EXPECT_EQ(window->GetBlueprintFromCurrentLayout(grid, window->currentCategory), nullptr);
}

// The category claims 2 by 2, which differs from the grid. The mismatch is only logged, and the
// search goes on by slot index, so items in slots 0 and 1 still form the first blueprint.
TEST_F(CraftingWindowLayoutUIMatchTest, a_grid_of_another_size_is_matched_by_its_positions_with_a_warning) {
  window->currentCategory->rows = 2;
  window->currentCategory->cols = 2;
  auto* grid = PlainGrid("Grid");
  Put(grid, 0, ItemName::Resources_PineLogs, 1);
  Put(grid, 1, ItemName::Resources_Rope, 1);
  EXPECT_EQ(window->GetBlueprintFromCurrentLayout(grid, window->currentCategory), blueprints[0]);
  EXPECT_TRUE(services.LogLines().Contains(
      "Updating blueprint but blueprint layout cols/rows don't match the collection"));
}

// The stacks in the grid add up to 2 throughout, short of the 5 needed. The result changes only
// when 5 fibers enter the bag, so in this mode the grid gives positions and the inventory gives
// amounts.
TEST_F(CraftingWindowLayoutUIMatchTest, a_grid_of_references_counts_what_the_player_owns) {
  auto* bag = Inventory();
  auto* grid = PlainGrid("Grid");
  grid->_useReferences = true;
  Put(grid, 0, ItemName::Resources_VegetableFiber, 1);
  Put(grid, 1, ItemName::Resources_VegetableFiber, 1);
  EXPECT_EQ(window->GetBlueprintFromCurrentLayout(grid, window->currentCategory), nullptr);
  Put(bag, 0, ItemName::Resources_VegetableFiber, 5);
  EXPECT_EQ(window->GetBlueprintFromCurrentLayout(grid, window->currentCategory), blueprints[1]);
}

}  // namespace
