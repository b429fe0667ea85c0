// The crafting station: its cycles, the catch-up when it is opened again, the timer and price
// texts, the speed-up for gold, the per-item input count, and what a full output grid does.
#include <gtest/gtest.h>

#include <chrono>

#include "crafting/CraftingLayout.h"
#include "crafting/CraftingScene.h"
#include "engine/Templates.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "store/Store.h"
#include "support/CaseName.h"

namespace {

using Tessaro::Inventory::CraftingLayout;

class CraftingLayoutTest : public vorlane::testing::CraftingScene {
 protected:
  // The window is built before any station, because the tests open stations through it and read
  // its timer and reward grid.
  CraftingLayoutTest() {
    Inventory();
    StationWindow();
  }

  // Carpentry: one oak log in the first slot gives two oak boards every `seconds`.
  CraftingLayout* Carpentry(float seconds = 300) {
    boards =
        Recipe(ItemName::Resources_OakBoard, 2, seconds, {Layout({{0, ItemName::Resources_OakLogs, 1}})});
    CraftingLayout* table = Station("Carpentry 1", Recipes(7, {boards}));
    Frames(1);
    return table;
  }
  uint32_t Count(Velkin::Pallimor::ItemCollectionBase* grid, ItemName name) {
    return grid->GetItemCount(static_cast<uint32_t>(name));
  }
  // The cycle's start is kept under the station's name plus "_Dat". The default of 0 doubles as
  // "no cycle running", so a key that was never written and one that was cleared read the same.
  int32_t Stored() { return GP_PlayerPrefs::GetInt("Carpentry 1_Dat", 0); }
  int32_t Now() { return GameManager::CurrentDate(); }

  Blueprint boards;
};

// One row of the catch-up table: the logs laid in before opening, and what the station must hold
// one frame after it.
struct CatchUpCase {
  const char* what;
  uint32_t logs;
  uint32_t boardsMade;
  bool stillCrafting;
  int32_t storedBeforeNow;  // -1: nothing stored
};

class CraftingLayoutCatchUpTest : public CraftingLayoutTest,
                                  public ::testing::WithParamInterface<CatchUpCase> {};

// 1000 s hold three cycles of 300 s and 100 s of a fourth. With 5 logs, three are used for 3 x 2 =
// 6 boards and the start moves on by 900 s, to 100 s before now. With 2 logs only two cycles can
// run, giving 4 boards, and the station goes idle with its start cleared.
TEST_P(CraftingLayoutCatchUpTest,
       opening_1000_s_after_a_300_s_cycle_began_crafts_the_finished_cycles_at_once) {
  CraftingLayout* table = Carpentry();
  Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, GetParam().logs);
  // Written before Open, so that opening finds an old start; without one, a first cycle would
  // store the present time.
  GP_PlayerPrefs::SetInt("Carpentry 1_Dat", Now() - 1000);
  Open(table);
  ASSERT_TRUE(table->isCrafting);
  Frames(1, 0.25f);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard),
            GetParam().boardsMade);
  EXPECT_EQ(Count(WindowRewards(), ItemName::Resources_OakBoard), GetParam().boardsMade)
      << "the window follows";
  EXPECT_EQ(table->isCrafting, GetParam().stillCrafting);
  if (GetParam().storedBeforeNow < 0) {
    EXPECT_EQ(Stored(), 0);
  } else {
    EXPECT_EQ(Stored(), Now() - GetParam().storedBeforeNow);
    // The fourth cycle has 300 - 100 = 200 s left, less the quarter second of the one frame that
    // ran. The text still shows the 200 s from before that step: 199.75 s cut to whole seconds
    // would read "3 m 19 s".
    EXPECT_FLOAT_EQ(table->counter, 200 - 0.25f);
    EXPECT_EQ(window->timer->text, "3 m 20 s");
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, CraftingLayoutCatchUpTest,
                         ::testing::Values(CatchUpCase{"inputs_for_5_make_3_and_leave_200_s", 5, 6, true,
                                                       100},
                                           CatchUpCase{"inputs_for_2_make_2_and_go_idle", 2, 4, false, -1}),
                         vorlane::testing::CaseNames([](const CatchUpCase& c) { return c.what; }));

// Stored starts and clocks at the ends of what 32-bit stamps hold: the span is taken in 64 bits
// and the result is defined, never a wrapped difference.
struct FarStartCase {
  const char* what;
  std::chrono::seconds clockMoved;  // from the fake clock's start in 2024
  int64_t start;                    // the stored start, as seconds since 1970
  uint32_t boardsMade;
  int32_t storedAfter;  // the stored start afterwards; 0 for none
};

class CraftingLayoutFarStartTest : public CraftingLayoutTest,
                                   public ::testing::WithParamInterface<FarStartCase> {};

TEST_P(CraftingLayoutFarStartTest, catches_up_with_a_defined_result) {
  // The clock is moved before the station is built, so the station never sees the jump itself,
  // only a stored start that is far away.
  services.Clock().Advance(GetParam().clockMoved);
  CraftingLayout* table = Carpentry();
  Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, 5);
  GP_PlayerPrefs::SetInt("Carpentry 1_Dat", static_cast<int32_t>(GetParam().start));
  Open(table);
  Frames(1, 0.25f);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard),
            GetParam().boardsMade);
  EXPECT_EQ(Stored(), GetParam().storedAfter);
}

// The fake clock starts at 2024-03-01 12:00:00 UTC, second 1709294400.
constexpr int64_t kClockStart = 1709294400;
// The last second a signed 32-bit stamp can hold, 2038-01-19 03:14:07 UTC.
constexpr int64_t kLast32 = 2147483647;
// In the first row the span is 1709294400 + 2147483648 = 3856778048 s, too large for 32 bits; the
// five logs set the limit, 5 x 2 = 10 boards. In the second the stored start moves on by three
// cycles, from 1000 s before the last second to 100 s before it. In the third the start lies ahead
// of the clock, so it must stay at 1000 untouched.
INSTANTIATE_TEST_SUITE_P(
    Stamps, CraftingLayoutFarStartTest,
    ::testing::Values(
        // 124 years of cycles: every input is used up and the station goes idle.
        FarStartCase{"a_stored_start_of_minus_2_31", std::chrono::seconds(0), -2147483648LL, 10, 0},
        // Begun 1000 s before 2038 and opened after it: now holds at the last second, so three
        // cycles are done and the fourth has 200 s left.
        FarStartCase{"a_cycle_across_2038", std::chrono::seconds(kLast32 - kClockStart + 5000),
                     kLast32 - 1000, 6, static_cast<int32_t>(kLast32 - 100)},
        // A clock set back before 1901 reads as the first second: the start lies ahead, nothing yet.
        FarStartCase{"a_clock_in_1901", std::chrono::seconds(-kClockStart - kLast32 - 86400 * 30), 1000, 0,
                     1000}),
    vorlane::testing::CaseNames([](const FarStartCase& c) { return c.what; }));

TEST_F(CraftingLayoutTest, a_cycle_crafts_when_it_ends_and_the_next_begins_while_inputs_last) {
  CraftingLayout* table = Carpentry(10);
  Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, 2);
  Open(table);
  EXPECT_EQ(Stored(), Now()) << "a first cycle stores its start";
  // Quarter seconds add up exactly in a float: 39 frames give 9.75 s and the 40th reaches 10, so
  // the two checks stand one frame either side of the cycle's end.
  Seconds(9.75f);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 0u);
  Seconds(0.25f);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 2u);
  EXPECT_TRUE(table->isCrafting) << "one log is left for the next";
  // The second cycle uses the last log. With nothing left to craft, the station must clear the
  // stored start as well, or the next opening would catch up from it.
  Seconds(10);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 4u);
  EXPECT_FALSE(table->isCrafting);
  EXPECT_EQ(Stored(), 0);
  EXPECT_EQ(window->timer->text, "");
}

TEST_F(CraftingLayoutTest, a_cycle_ending_on_a_full_output_grid_takes_nothing_and_goes_idle) {
  CraftingLayout* table = Carpentry(10);
  Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, 3);
  auto* output = table->craftingRewardItemsCollection.Get();
  // Station() closes the output grid to puts, so the flag is raised for just as long as the test
  // fills it.
  output->canPutItemsInCollection = true;
  // Eight of the nine slots are filled and the last stays free, so the cycle begins while there is
  // room for the boards.
  for (uint32_t s = 0; s < 8; ++s) Put(output, s, ItemName::Resources_Limestone, 50);
  output->canPutItemsInCollection = false;
  Open(table);
  ASSERT_TRUE(table->isCrafting);
  output->canPutItemsInCollection = true;
  // The ninth slot is taken while the cycle runs, so the grid is found full only at the end.
  Put(output, 8, ItemName::Resources_Limestone, 50);
  output->canPutItemsInCollection = false;
  Seconds(10);
  // All three logs must remain: a cycle that cannot deliver its result may not use up its input.
  EXPECT_EQ(Count(table->craftingItemsCollection.Get(), ItemName::Resources_OakLogs), 3u);
  EXPECT_EQ(Count(output, ItemName::Resources_OakBoard), 0u);
  EXPECT_FALSE(table->isCrafting);
  EXPECT_EQ(Stored(), 0);
}

TEST_F(CraftingLayoutTest, a_reward_taken_from_the_window_leaves_the_stations_output_grid) {
  CraftingLayout* table = Carpentry(1);
  Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, 1);
  Open(table);
  Seconds(1);
  ASSERT_EQ(Count(WindowRewards(), ItemName::Resources_OakBoard), 2u);
  // Using the slot in the window must move the boards from the station's own grid to the player.
  // If only the window's copy went, the same two boards would exist twice.
  SlotOf(WindowRewards(), 0)->TriggerUse();
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 0u);
  EXPECT_EQ(manager->GetItemCount(ItemName::Resources_OakBoard, false), 2u);
  // The station's grid is checked again after closing, since writing the window's contents back at
  // that point could bring the boards back.
  Close(table);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 0u)
      << "closing copies nothing back";
}

// With a length of 0, the 1000 s since the stored start cannot be divided into finished cycles.
// The rule is one cycle a frame instead: 2, 4 and 6 boards from three logs, then idle.
TEST_F(CraftingLayoutTest, a_cycle_of_no_length_crafts_once_a_frame) {
  CraftingLayout* table = Carpentry(0);
  Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, 3);
  GP_PlayerPrefs::SetInt("Carpentry 1_Dat", Now() - 1000);
  Open(table);
  for (uint32_t frame = 1; frame <= 3; ++frame) {
    Frames(1);
    EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 2 * frame);
  }
  EXPECT_FALSE(table->isCrafting);
}

TEST_F(CraftingLayoutTest, inputs_are_counted_per_item_over_all_cells) {
  // Two cells with the same item give the recipe two separate entries, 2 and 3 fibers, not one
  // entry of 5.
  auto rope = Recipe(
      ItemName::Resources_Rope, 1, 10,
      {Layout({{0, ItemName::Resources_VegetableFiber, 2}, {1, ItemName::Resources_VegetableFiber, 3}})});
  CraftingLayout* table = Station("Carpentry 1", Recipes(7, {rope}));
  Frames(1);
  // No window is opened here, so the blueprint that Craft() works on is set by hand.
  table->currentBlueprint = rope;
  auto* grid = table->craftingItemsCollection.Get();
  // The grid holds 2 + 1 = 3 fibers. Compared with each entry alone, 3 would satisfy both the 2
  // and the 3; only the sum of 5 shows that they are too few.
  Put(grid, 0, ItemName::Resources_VegetableFiber, 2);
  Put(grid, 1, ItemName::Resources_VegetableFiber, 1);
  EXPECT_FALSE(table->CanCraft(rope)) << "2 + 3 needs 5, not 3";
  // This put replaces the stack of 1 with one of 3, so the grid holds exactly 5 and a single craft
  // must leave none.
  Put(grid, 1, ItemName::Resources_VegetableFiber, 3);
  EXPECT_TRUE(table->CanCraft(rope));
  EXPECT_TRUE(table->Craft());
  EXPECT_EQ(Count(grid, ItemName::Resources_VegetableFiber), 0u);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_Rope), 1u);
}

struct PriceCase {
  const char* what;
  float duration, left;
  int32_t price;
};

class CraftingLayoutPriceTest : public CraftingLayoutTest, public ::testing::WithParamInterface<PriceCase> {};

// Sets the length and the time left directly, without opening the station, so the price depends on
// these two numbers alone.
TEST_P(CraftingLayoutPriceTest, the_price_follows_the_time_left) {
  CraftingLayout* table = Carpentry();
  table->timeDuration = GetParam().duration;
  table->counter = GetParam().left;
  EXPECT_EQ(table->CountCostSpeedUp(), GetParam().price);
}

// The short rows fit one gold for each 30 s begun: 200 s is 6.67 steps and costs 7, 61 s is just
// over two and costs 3. The long rows are cheaper, as 480 s would cost 16 at that rate and costs
// 14. The pairs 480/481 and 3000/3001 show that the upper end of a step still has the lower price.
INSTANTIATE_TEST_SUITE_P(Prices, CraftingLayoutPriceTest,
                         ::testing::Values(PriceCase{"short_200_s_left_cost_7", 300, 200, 7},
                                           PriceCase{"short_half_a_second_costs_1", 300, 0.5f, 1},
                                           PriceCase{"short_61_s_cost_3", 300, 61, 3},
                                           PriceCase{"at_420_s_still_by_the_minute", 420, 420, 14},
                                           PriceCase{"long_480_s_left_cost_14", 600, 480, 14},
                                           PriceCase{"long_481_s_left_cost_15", 600, 481, 15},
                                           PriceCase{"long_1200_s_left_cost_16", 3600, 1200, 16},
                                           PriceCase{"long_1801_s_left_cost_18", 3600, 1801, 18},
                                           PriceCase{"long_3000_s_left_cost_19", 3600, 3000, 19},
                                           PriceCase{"long_3001_s_left_cost_20", 3600, 3001, 20}),
                         vorlane::testing::CaseNames([](const PriceCase& c) { return c.what; }));

struct TimerCase {
  const char* what;
  float seconds;
  std::string text;
};

class CraftingLayoutTimerTest : public ::testing::TestWithParam<TimerCase> {};

// TimerText is static and needs no scene. It cuts fractions instead of rounding, so 59.9 reads "59
// s", never goes below "0 s", and pads the units after the first to two digits: 3725 = 3600 + 2 x
// 60 + 5 gives "1 h 02 m 05 s".
TEST_P(CraftingLayoutTimerTest, the_countdown_reads_whole_seconds) {
  EXPECT_EQ(CraftingLayout::TimerText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, CraftingLayoutTimerTest,
                         ::testing::Values(TimerCase{"under_a_minute", 59.9f, "59 s"},
                                           TimerCase{"a_minute", 60, "1 m 00 s"},
                                           TimerCase{"ninety_seconds", 90, "1 m 30 s"},
                                           TimerCase{"over_an_hour", 3725, "1 h 02 m 05 s"},
                                           TimerCase{"nothing_left", 0, "0 s"},
                                           TimerCase{"past_the_end", -0.5f, "0 s"}),
                         vorlane::testing::CaseNames([](const TimerCase& c) { return c.what; }));

// Adds what paying needs: a game manager that holds the gold, and a template from which the store
// can be built when the gold falls short.
class CraftingLayoutSpeedUpTest : public CraftingLayoutTest {
 protected:
  CraftingLayoutSpeedUpTest() {
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    engine.Templates().Register("UI/StoreMain", [](engine::GameObject& root) {
      // The store component sits on a child of the template's root, which is why the test below
      // looks for it among the children of "StoreMain".
      engine::GameObject::Create("Shop", &root)->AddComponent<Store>();
    });
    Frames(1);
  }
  GameManager* game = nullptr;
};

TEST_F(CraftingLayoutSpeedUpTest, with_gold_the_cycle_ends_on_the_next_frame_for_its_price) {
  CraftingLayout* table = Carpentry();
  Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, 2);
  game->SaveGold(10);
  Open(table);
  // 200 s left of a 300 s cycle cost 7 gold, as in the price table, so 10 gold leave 3.
  table->counter = 200;
  window->speedUpButton->Press();
  EXPECT_FLOAT_EQ(game->gold(), 3);
  Frames(1);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 2u);
  EXPECT_TRUE(table->isCrafting) << "the next cycle begins";
  // The full 300 s show that the next cycle starts fresh in the frame that ended the last one,
  // with nothing taken off yet.
  EXPECT_FLOAT_EQ(table->counter, 300);
}

TEST_F(CraftingLayoutSpeedUpTest, without_gold_the_store_opens_on_its_gold_and_the_window_hides) {
  CraftingLayout* table = Carpentry();
  Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, 2);
  // 5 gold are less than the price of 7, so nothing may be taken and the cycle has to run on.
  game->SaveGold(5);
  Open(table);
  table->counter = 200;
  window->speedUpButton->Press();
  EXPECT_FLOAT_EQ(game->gold(), 5);
  auto* store = engine::GameObject::Find("StoreMain");
  ASSERT_NE(store, nullptr);
  auto* shop = store->GetComponentInChildren<Store>(true);
  EXPECT_EQ(shop->openedFrom, "Speed up crafting");
  EXPECT_EQ(shop->currentCategory, 4);
  Frames(2);
  EXPECT_FALSE(window->window()->isVisible());
  EXPECT_TRUE(table->isCrafting);
  // Only the time of the two frames may have gone from the 200 s; a speed-up without payment would
  // have ended the cycle.
  EXPECT_GT(table->counter, 199);
}

TEST_F(CraftingLayoutSpeedUpTest, hiding_the_inventory_windows_closes_the_station) {
  CraftingLayout* table = Carpentry();
  Open(table);
  game->HideInventoryWindows();
  Frames(2);
  // Both are checked, because a hidden window whose trigger is still in use would leave the
  // station open.
  EXPECT_FALSE(window->window()->isVisible());
  EXPECT_FALSE(table->trigger->isInUse());
}

TEST_F(CraftingLayoutTest, after_a_resume_the_station_waits_and_then_catches_up_from_the_stored_start) {
  CraftingLayout* table = Carpentry();
  // Ten logs are more than the catch-up can use, so the elapsed time sets the result and not the
  // input.
  Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, 10);
  Open(table);
  const int32_t start = Stored();
  ASSERT_NE(start, 0);
  table->OnPause(true);
  table->OnPause(false);
  // After the resume the station is in a waiting state, with crafting off and isLoad set, and
  // takes up its cycle again in later frames.
  EXPECT_FALSE(table->isCrafting);
  EXPECT_TRUE(table->isLoad);
  // Moves only the clock, as if the time had passed outside the game; the frames that follow cover
  // 1.25 s.
  services.Clock().Advance(std::chrono::seconds(1000));
  Seconds(1.25f);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 6u);
  // The start moves by three whole cycles, 3 x 300 = 900 s, and not to the present, so the fourth
  // cycle keeps the 100 s it has already run.
  EXPECT_EQ(Stored(), start + 900);
}

}  // namespace
