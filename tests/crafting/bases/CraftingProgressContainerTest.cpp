// The craft queue: the times of an order's crafts, the success roll, the end-of-craft test,
// and rewards of inputs taken at the start waiting for room.
#include <gtest/gtest.h>

#include "crafting/CraftingScene.h"
#include "crafting/bases/CraftingProgressContainer.h"
#include "support/CaseName.h"

namespace {

// Runs a crafting window's queue on simulated time and checks when crafts finish, what they
// consume and which notices they raise. The fixture builds one recipe, one oak log into two boards
// in 10 s, and connects a handler that stores each success as seconds since the order. Tests set
// recipe or container options, call Press to fill the grid and place the order, then step the
// clock and read boards, stacks and notices.
class CraftingProgressContainerTest : public vorlane::testing::CraftingScene {
 protected:
  CraftingProgressContainerTest() {
    Inventory();
    StationWindow();
    planks = Recipe(ItemName::Resources_OakBoard, 2, 10, {Layout({{0, ItemName::Resources_OakLogs, 1}})});
    window->currentCategory = Recipes(7, {planks});
    successes_ = window->OnCraftSuccess.Connect([this](const Velkin::Pallimor::CraftInfoPtr&) {
      successAt.push_back(engine.Time().Now() - pressedAt);
    });
  }
  // The window is shown and stepped one frame before the order, so that the blueprint formed by
  // the grid is already selected. pressedAt is read after that frame, so successAt counts from the
  // order itself.
  void Press(uint32_t logs, int64_t crafts) {
    Put(WindowGrid(), 0, ItemName::Resources_OakLogs, logs);
    window->window()->Show();
    Frames(1);
    pressedAt = engine.Time().Now();
    window->CraftCurrentlySelectedBlueprint(crafts);
  }
  uint32_t Boards() {
    return WindowRewards()->GetItemCount(static_cast<uint32_t>(ItemName::Resources_OakBoard));
  }

  Blueprint planks;
  float pressedAt = 0;
  std::vector<float> successAt;

 private:
  // Declared after successAt and pressedAt, so it is destroyed before them: the connected lambda
  // uses both through this.
  engine::ScopedConnection successes_;
};

struct TimesCase {
  const char* what;
  float factor;
  std::vector<float> successAt;
};

class CraftingProgressContainerTimesTest : public CraftingProgressContainerTest,
                                           public ::testing::WithParamInterface<TimesCase> {};

// The division repeats from craft to craft: with factor 2 the crafts last 10, 5 and 2.5 s and end
// at 10, 15 and 17.5 s. Factor 0.5 would stretch the second craft to 20 s, but it stays at 10. The
// 31 s run outlasts the slowest order, which ends at 30 s.
TEST_P(CraftingProgressContainerTimesTest, later_crafts_of_an_order_take_the_time_divided_by_the_factor) {
  planks->craftingTimeSpeedupFactor = GetParam().factor;
  Press(3, 3);
  ASSERT_TRUE(window->progressContainer()->isCrafting());
  Seconds(31);
  EXPECT_EQ(successAt, GetParam().successAt);
  EXPECT_EQ(Boards(), 6u);
  EXPECT_EQ(StackAt(WindowGrid(), 0), 0u);
  EXPECT_FALSE(window->progressContainer()->isCrafting());
}

INSTANTIATE_TEST_SUITE_P(
    Factors, CraftingProgressContainerTimesTest,
    ::testing::Values(TimesCase{"factor_2_gives_10_5_and_2_5_s", 2, {10, 15, 17.5f}},
                      TimesCase{"factor_0_counts_as_1", 0, {10, 20, 30}},
                      TimesCase{"a_factor_below_1_never_lengthens_a_craft", 0.5f, {10, 20, 30}}),
    vorlane::testing::CaseNames([](const TimesCase& c) { return c.what; }));

struct RollCase {
  const char* what;
  float chance, roll;
  bool crafted;
};

class CraftingProgressContainerRollTest : public CraftingProgressContainerTest,
                                          public ::testing::WithParamInterface<RollCase> {};

TEST_P(CraftingProgressContainerRollTest, a_craft_succeeds_when_the_roll_is_at_most_the_chance) {
  planks->successChanceFactor = GetParam().chance;
  Press(1, 1);
  // Queued before the craft's 10 s are up, so the roll that decides this craft takes this value.
  services.Random().QueueFloat(GetParam().roll);
  Seconds(10);
  EXPECT_FALSE(window->progressContainer()->isCrafting());
  EXPECT_EQ(Boards(), GetParam().crafted ? 2u : 0u);
  EXPECT_EQ(StackAt(WindowGrid(), 0), GetParam().crafted ? 0u : 1u) << "a failed roll keeps the inputs";
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], GetParam().crafted ? "craftedItem|Oak Board|" : "craftingFailed|Oak Board|");
}

INSTANTIATE_TEST_SUITE_P(Rolls, CraftingProgressContainerRollTest,
                         ::testing::Values(RollCase{"a_failed_roll", 0.5f, 0.9f, false},
                                           RollCase{"a_roll_at_the_chance", 0.5f, 0.5f, true},
                                           RollCase{"a_sure_craft_rolling_1", 1.0f, 1.0f, true}),
                         vorlane::testing::CaseNames([](const RollCase& c) { return c.what; }));

// The log is removed at 5 s and the clock runs to 11 s, past the 10 s end. The craft neither
// completes nor leaves the queue, so the button still has an order to cancel.
TEST_F(CraftingProgressContainerTest, a_craft_whose_inputs_went_stays_queued_until_the_button_cancels_it) {
  Press(1, 1);
  Seconds(5);
  WindowGrid()->SetItem(0, nullptr, true);
  Seconds(6);
  EXPECT_TRUE(window->progressContainer()->isCrafting());
  EXPECT_EQ(Boards(), 0u);
  EXPECT_EQ(notices.back(), "craftingDontHaveRequiredItems|Oak Logs||Oak Board");
  window->OnCraftButtonClicked();
  EXPECT_FALSE(window->progressContainer()->isCrafting());
}

TEST_F(CraftingProgressContainerTest, rewards_of_inputs_taken_at_the_start_wait_for_room) {
  window->progressContainer()->removeItemsOnCraftStart = true;
  Press(1, 1);
  EXPECT_EQ(StackAt(WindowGrid(), 0), 0u) << "the inputs go at the start";
  WindowRewards()->canPutItemsInCollection = true;
  // Boards cannot stack on limestone, so nine occupied slots leave no room until slot 4 is
  // cleared.
  for (uint32_t s = 0; s < 9; ++s) Put(WindowRewards(), s, ItemName::Resources_Limestone, 50);
  Seconds(12);
  EXPECT_TRUE(window->progressContainer()->isCrafting());
  EXPECT_EQ(Boards(), 0u);
  WindowRewards()->SetItem(4, nullptr, true);
  WindowRewards()->canPutItemsInCollection = false;
  Frames(2);
  EXPECT_EQ(Boards(), 2u);
  EXPECT_FALSE(window->progressContainer()->isCrafting());
}

// Two logs are laid and only one is ordered, so the second order is not short of inputs; the queue
// itself turns it down.
TEST_F(CraftingProgressContainerTest, a_full_queue_takes_no_second_order) {
  Press(2, 1);
  auto container = window->progressContainer();
  EXPECT_FALSE(container->AddBlueprintToCraftingQueue(player, window->currentCategory, planks, 1,
                                                      WindowRewards(), WindowGrid()));
  EXPECT_EQ(container->craftQueue.size(), 1u);
}

}  // namespace
