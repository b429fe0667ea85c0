// The station window: the slots a category shows and their labels, the result label, the
// "SetBlueprint" event per grid change, and items kept when the grid changes size or lies
// out of reach.
#include <gtest/gtest.h>

#include "crafting/CraftingScene.h"
#include "crafting/CraftingWindowLayout.h"
#include "platform/Services.h"
#include "support/CaseName.h"

namespace {

using Tessaro::Inventory::CraftingLayout;

class CraftingWindowLayoutTest : public vorlane::testing::CraftingScene {
 protected:
  CraftingWindowLayoutTest() {
    // Kept as the source for Lay, which moves items from here into the window.
    bag = Inventory();
    StationWindow();
  }
  // Fuel in the second slot: two input cells, the largest layout of the category.
  Category Fired(int32_t id) {
    // The first recipe needs two cells and the second one, so the category's largest layout has
    // two inputs and the window should show slots 0 and 1.
    return Recipes(
        id, {Recipe(ItemName::Resources_IronIngot, 1, 60,
                    {Layout({{0, ItemName::Resources_IronOre, 2}, {1, ItemName::Resources_Charcoal, 1}})}),
             Recipe(ItemName::Resources_OakBoard, 2, 20, {Layout({{0, ItemName::Resources_OakLogs, 1}})})});
  }
  CraftingLayout* Opened(const Category& category) {
    CraftingLayout* station = Station("Station 1", category);
    Frames(1);
    Open(station);
    return station;
  }
  // The player lays a stack from the bag into slot `to` of the window's grid.
  void Lay(ItemName name, uint32_t amount, uint32_t to) {
    // Replaces whatever the first bag slot holds, then moves that stack with SwapOrMerge as a
    // player's drag would, instead of writing into the window's grid directly.
    Put(bag, 0, name, amount);
    bag->SwapOrMerge(0, WindowGrid(), to, true);
  }

  Velkin::Pallimor::InventoryUI* bag = nullptr;
};

// One category id with the label expected on the second slot and whether the second arrow shows.
struct LabelCase {
  const char* what;
  int32_t category;
  std::string secondSlot;
  bool arrow;
};

class CraftingWindowLayoutLabelTest : public CraftingWindowLayoutTest,
                                      public ::testing::WithParamInterface<LabelCase> {};

// The recipes are the same in every row and only the id changes, so differences in the label and
// the arrow come from the id alone.
TEST_P(CraftingWindowLayoutLabelTest, shows_as_many_slots_as_the_largest_recipe_and_labels_them) {
  Opened(Fired(GetParam().category));
  for (uint32_t s = 0; s < 9; ++s) {
    EXPECT_EQ(SlotOf(WindowGrid(), s)->gameObject().ActiveSelf(), s < 2) << "slot " << s;
  }
  EXPECT_EQ(Label(WindowGrid(), 0), "Material");
  EXPECT_EQ(Label(WindowGrid(), 1), GetParam().secondSlot);
  EXPECT_EQ(window->arrow2->ActiveSelf(), GetParam().arrow);
  EXPECT_EQ(window->categoryTitle->text, "Bench" + std::to_string(GetParam().category));
}

INSTANTIATE_TEST_SUITE_P(Categories, CraftingWindowLayoutLabelTest,
                         ::testing::Values(LabelCase{"a_furnace_asks_for_fuel", 13, "Fuel", true},
                                           LabelCase{"the_armourers_desk_has_no_fuel_and_no_second_arrow", 11,
                                                     "Material", false},
                                           LabelCase{"the_medical_table_has_no_fuel", 15, "Material", true}),
                         vorlane::testing::CaseNames([](const LabelCase& c) { return c.what; }));

TEST_F(CraftingWindowLayoutTest, a_filled_slot_loses_its_label) {
  Opened(Fired(13));
  Lay(ItemName::Resources_Charcoal, 1, 1);
  EXPECT_EQ(Label(WindowGrid(), 1), "");
}

TEST_F(CraftingWindowLayoutTest, an_empty_reward_slot_reads_result_until_a_blueprint_matches) {
  Opened(Fired(13));
  EXPECT_EQ(Label(WindowRewards(), 0), "Result");
  // A single oak log matches the second recipe, and the blueprint is already set before any frame
  // runs; only the label lags behind.
  Lay(ItemName::Resources_OakLogs, 1, 0);
  ASSERT_NE(window->currentBlueprint, nullptr);
  Frames(2);
  EXPECT_EQ(Label(WindowRewards(), 0), "Result") << "the label waits 0.3 s";
  // Two frames of 0.25 s carry the wait past 0.3 s.
  Seconds(0.5f);
  EXPECT_EQ(Label(WindowRewards(), 0), "");
  const auto* check = SlotOf(WindowRewards(), 0)->toggle->graphic.Get();
  EXPECT_FLOAT_EQ(check->color.a, 0.3f) << "an empty reward slot is dimmed";
}

struct EventCase {
  const char* what;
  int raised;
};

class CraftingWindowLayoutEventTest : public CraftingWindowLayoutTest,
                                      public ::testing::WithParamInterface<EventCase> {};

TEST_P(CraftingWindowLayoutEventTest, each_change_of_the_grid_raises_set_blueprint_once) {
  Opened(Fired(13));
  Lay(ItemName::Resources_IronOre, 2, 0);
  int raised = 0;
  // Listening starts after the ore is laid, so that change is not counted. The connection is held
  // in a local, which keeps it for the rest of the test.
  auto heard = platform::Current().Events().StartListening("SetBlueprint", [&raised] { ++raised; });
  const std::string what = GetParam().what;
  // The case's name also selects the action; a name that matches none of the three falls through
  // to setting one slot.
  if (what == "an_add") {
    WindowGrid()->AddItem(Item(ItemName::Resources_Charcoal));
  } else if (what == "a_swap") {
    Put(bag, 0, ItemName::Resources_Charcoal, 1);
    // The swap touches two grids, the bag and the window's, and must still raise the event just
    // once.
    bag->SwapOrMerge(0, WindowGrid(), 1, true);
  } else if (what == "a_removal") {
    WindowGrid()->RemoveItem((*WindowGrid())[0]->item());
  } else {
    // Writing a slot directly is the one change that is expected to raise nothing.
    WindowGrid()->SetItem(1, Item(ItemName::Resources_Charcoal), true);
  }
  EXPECT_EQ(raised, GetParam().raised);
}

INSTANTIATE_TEST_SUITE_P(Changes, CraftingWindowLayoutEventTest,
                         ::testing::Values(EventCase{"an_add", 1}, EventCase{"a_swap", 1},
                                           EventCase{"a_removal", 1}, EventCase{"setting_one_slot", 0}),
                         vorlane::testing::CaseNames([](const EventCase& c) { return c.what; }));

TEST_F(CraftingWindowLayoutTest, an_item_in_a_slot_out_of_reach_moves_to_a_free_one_it_can_be_taken_from) {
  CraftingLayout* station = Station("Station 1", Fired(13));
  Frames(1);
  // Only slots 0 and 1 are shown for this category, so a stack in slot 6 could not be reached by
  // the player. Charcoal holds slot 0, which leaves slot 1 as the only free place.
  Put(station->craftingItemsCollection.Get(), 6, ItemName::Resources_IronOre, 2);
  Put(station->craftingItemsCollection.Get(), 0, ItemName::Resources_Charcoal, 1);
  Open(station);
  // The move is made in the station's own grid when it opens, with the whole stack of 2, and the
  // window then shows the result.
  EXPECT_EQ(StackAt(station->craftingItemsCollection.Get(), 6), 0u);
  EXPECT_EQ(StackAt(station->craftingItemsCollection.Get(), 1), 2u);
  EXPECT_EQ(StackAt(WindowGrid(), 1), 2u) << "the window shows the move";
}

TEST_F(CraftingWindowLayoutTest, a_smaller_grid_keeps_the_items_of_the_slots_it_loses) {
  CraftingLayout* station = Station(
      "Station 1",
      Recipes(21, {Recipe(ItemName::Resources_Flour, 1, 30, {Layout({{0, ItemName::Resources_Wheat, 3}})})},
              2, 2));
  Frames(1);
  // A 2 x 2 category leaves four slots, 0 to 3, of the station's nine. The wheat in slot 8 would
  // go with its slot unless it is moved first.
  Put(station->craftingItemsCollection.Get(), 8, ItemName::Resources_Wheat, 3);
  Open(station);
  EXPECT_EQ(station->craftingItemsCollection->collectionSize(), 4u);
  EXPECT_EQ(station->craftingItemsCollection->GetItemCount(static_cast<uint32_t>(ItemName::Resources_Wheat)),
            3u);
  // The log line proves that the grid was really made smaller, so the count of 3 is not just an
  // untouched grid.
  EXPECT_TRUE(services.LogLines().Contains("Decreasing crafting layout UI slot count"));
}

}  // namespace
