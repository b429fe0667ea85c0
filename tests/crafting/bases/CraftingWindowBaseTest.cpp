// A grid window crafting for itself: the craft test and its one notice per failure, the craft
// button that cancels, hiding the window, and amounts out of range.
#include <gtest/gtest.h>

#include "crafting/CraftingScene.h"
#include "crafting/bases/CraftingWindowBase.h"
#include "inventory/collections/CharacterUI.h"
#include "support/CaseName.h"

namespace {

using Velkin::Pallimor::CraftInfo;

// Tests a grid window that crafts from its own input grid into its own reward grid. The fixture
// supplies a bag, the window and a recipe turning one oak log into two boards in 10 s. Some tests
// build an order by hand and pass it straight to the window's checks; others show the window, let
// a frame select the blueprint, and drive it through the craft button or a direct craft call.
// Outcomes are read from notices, analytics reports, log lines and the stacks in the grids.
class CraftingWindowBaseTest : public vorlane::testing::CraftingScene {
 protected:
  CraftingWindowBaseTest() {
    bag = Inventory();
    StationWindow();
    planks = Recipe(ItemName::Resources_OakBoard, 2, 10, {Layout({{0, ItemName::Resources_OakLogs, 1}})});
    window->currentCategory = Recipes(7, {planks});
  }
  // The frame after showing lets the window pick the blueprint from the grid, so inputs have to be
  // laid before this call.
  void Show() {
    window->window()->Show();
    Frames(1);
  }
  // Builds an order without queueing it, so the checks can be called with amounts and grids that
  // no button press produced.
  CraftInfo Order(int32_t amount = 1) {
    CraftInfo info;
    info.blueprint = planks;
    info.category = window->currentCategory;
    info.craftAmount = amount;
    info.removeItemsFromCollection = WindowGrid();
    info.storeItemsInCollection = WindowRewards();
    return info;
  }
  // The reward grid normally refuses items put in, so the permission is opened for the filling and
  // closed again. Limestone in all nine slots leaves none for boards, which cannot join a
  // limestone stack.
  void FillRewards() {
    WindowRewards()->canPutItemsInCollection = true;
    for (uint32_t s = 0; s < 9; ++s) Put(WindowRewards(), s, ItemName::Resources_Limestone, 50);
    WindowRewards()->canPutItemsInCollection = false;
  }

  Velkin::Pallimor::InventoryUI* bag = nullptr;
  Blueprint planks;
};

// The four flags say which conditions are met: inputs laid, reward room free, cost affordable,
// stat high enough. Each row but the last leaves just one unmet, so its notice can be traced to
// that check.
struct TestCase {
  const char* what;
  bool logs, room, gold, strong;
  std::string windowName;
  std::vector<std::string> notices;  // "#COST" stands for the cost's text
  std::vector<std::string> reports;
};

class CraftingWindowBaseCraftTest : public CraftingWindowBaseTest,
                                    public ::testing::WithParamInterface<TestCase> {};

// With no notice expected the check must pass, so an empty notices list also stands for a
// craftable order. The stat and gold failures raise a notice but send no analytics report.
TEST_P(CraftingWindowBaseCraftTest, the_first_failing_condition_shows_its_one_notice) {
  const TestCase& c = GetParam();
  window->window()->windowName = c.windowName;
  planks->craftingCost = Velkin::Pallimor::CurrencyDecorator(db->currencies.at(0), 5);
  auto requirement = Velkin::Pallimor::StatRequirement{};
  requirement.stat = db->FindStat("Health");
  // The filter is greater-or-equal, so 0 is the threshold meant to pass and 1000 the one meant to
  // fail.
  requirement.value = c.strong ? 0 : 1000;
  requirement.filterType = Velkin::Pallimor::StatRequirement::FilterType::GreaterThanOrEqual;
  planks->usageRequirement = {requirement};
  player->_characterUI = engine.CreateObject("Character")->AddComponent<Velkin::Pallimor::CharacterUI>();
  if (c.logs) Put(WindowGrid(), 0, ItemName::Resources_OakLogs, 1);
  if (!c.room) FillRewards();
  // 10 covers the cost of 5; without it the player cannot pay.
  if (c.gold) manager->AddCurrency(0, 10);
  CraftInfo order = Order();
  EXPECT_EQ(window->CanCraftBlueprint(player, order), c.notices.empty());
  std::vector<std::string> expected;
  for (std::string line : c.notices) {
    // The cost text comes from the currency's own formatting at run time, so the table holds a
    // marker; 5 is the marker's length.
    if (auto at = line.find("#COST"); at != std::string::npos)
      line.replace(at, 5, planks->craftingCost->ToString(1, ""));
    expected.push_back(line);
  }
  EXPECT_EQ(notices, expected);
  EXPECT_EQ(analytics->reports, c.reports);
}

// The two full-grid rows differ only in windowName: the notice text follows the name, while the
// report stays the same.
INSTANTIATE_TEST_SUITE_P(
    Conditions, CraftingWindowBaseCraftTest,
    ::testing::Values(TestCase{"a_stat_the_player_lacks",
                               true,
                               true,
                               true,
                               false,
                               "CraftingLayout",
                               {"craftingCannotStatNotValid|Oak Board||Health"},
                               {}},
                      TestCase{"no_inputs",
                               false,
                               true,
                               true,
                               true,
                               "CraftingLayout",
                               {"craftingDontHaveRequiredItems|Oak Logs||Oak Board"},
                               {"CraftButtonTap|Resources|Oak Board|No required items"}},
                      TestCase{"a_full_reward_grid",
                               true,
                               false,
                               true,
                               true,
                               "CraftingLayout",
                               {"collectionFull|Oak Board||Reward collection is full"},
                               {"CraftButtonTap|Resources|Oak Board|Reward collection is full"}},
                      TestCase{"a_full_inventory_for_the_blueprint_window",
                               true,
                               false,
                               true,
                               true,
                               "CraftingStandard",
                               {"collectionFull|Oak Board||Inventories is full"},
                               {"CraftButtonTap|Resources|Oak Board|Reward collection is full"}},
                      TestCase{"no_gold",
                               true,
                               true,
                               false,
                               true,
                               "CraftingLayout",
                               {"userNotEnoughGold|Oak Board||1|#COST"},
                               {}},
                      TestCase{"everything_there", true, true, true, true, "CraftingLayout", {}, {}}),
    vorlane::testing::CaseNames([](const TestCase& c) { return c.what; }));

// The room test has to get past the closed put-in permission to try the rewards. It must close it
// again after a yes and after a no, or the reward grid would be left accepting items.
TEST_F(CraftingWindowBaseTest, the_room_test_restores_the_put_in_permission_either_way) {
  Put(WindowGrid(), 0, ItemName::Resources_OakLogs, 1);
  CraftInfo order = Order();
  EXPECT_TRUE(window->CanAddItemsRewardItems(order));
  EXPECT_FALSE(WindowRewards()->canPutItemsInCollection);
  FillRewards();
  EXPECT_FALSE(window->CanAddItemsRewardItems(order));
  EXPECT_FALSE(WindowRewards()->canPutItemsInCollection);
}

// The amount still fits a signed 32-bit int, but the rewards do not: 2e9 crafts of 2 boards make
// 4e9, above 2147483647. A wrapped product could look small enough to pass.
TEST_F(CraftingWindowBaseTest, two_billion_crafts_are_refused_from_the_counts_without_copying_rows) {
  Put(WindowGrid(), 0, ItemName::Resources_OakLogs, 50);
  CraftInfo order = Order(2'000'000'000);
  EXPECT_FALSE(window->CanRemoveRequiredItems(order)) << "2e9 logs needed, counted in 64 bits";
  EXPECT_FALSE(window->CanAddItemsRewardItems(order));
}

// A log is laid and the blueprint is selected, so the amounts 0 and -3 are the only reason nothing
// starts. The refusal is silent: no notice appears.
TEST_F(CraftingWindowBaseTest, fewer_than_one_craft_starts_nothing) {
  Put(WindowGrid(), 0, ItemName::Resources_OakLogs, 1);
  Show();
  ASSERT_EQ(window->currentBlueprint, planks);
  window->CraftCurrentlySelectedBlueprint(0);
  window->CraftCurrentlySelectedBlueprint(-3);
  EXPECT_FALSE(window->progressContainer()->isCrafting());
  EXPECT_TRUE(notices.empty());
}

// The same button starts and cancels, depending on whether an order is running. Cancelling at 5 of
// 10 s reports progress 0.5; the further 10 s pass the original end, showing that the craft does
// not complete later.
TEST_F(CraftingWindowBaseTest, the_craft_button_cancels_a_running_order) {
  Put(WindowGrid(), 0, ItemName::Resources_OakLogs, 1);
  Show();
  window->OnCraftButtonClicked();
  ASSERT_TRUE(window->progressContainer()->isCrafting());
  Seconds(5);
  window->OnCraftButtonClicked();
  EXPECT_FALSE(window->progressContainer()->isCrafting());
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "craftingCanceled|Oak Board||0.5");
  Seconds(10);
  EXPECT_EQ(StackAt(WindowGrid(), 0), 1u) << "a cancelled craft takes nothing";
}

// The grid is left empty, so showing the window selects no blueprint.
TEST_F(CraftingWindowBaseTest, a_press_without_a_blueprint_only_warns) {
  Show();
  window->OnCraftButtonClicked();
  EXPECT_FALSE(window->progressContainer()->isCrafting());
  EXPECT_TRUE(services.LogLines().Contains("No blueprint selected, can't craft."));
}

struct HideCase {
  const char* what;
  bool cancelOnClose;
  uint32_t boardsAfter;
};

class CraftingWindowBaseHideTest : public CraftingWindowBaseTest,
                                   public ::testing::WithParamInterface<HideCase> {};

// The 11 s run passes the 10 s craft time with the window hidden, so 2 boards mean the queue kept
// going and 0 that hiding cancelled it.
TEST_P(CraftingWindowBaseHideTest, hiding_the_window_cancels_the_order_only_when_it_is_set_to) {
  window->_cancelCraftingOnWindowClose = GetParam().cancelOnClose;
  Put(WindowGrid(), 0, ItemName::Resources_OakLogs, 1);
  Show();
  window->OnCraftButtonClicked();
  window->window()->Hide();
  Seconds(11);
  EXPECT_EQ(WindowRewards()->GetItemCount(static_cast<uint32_t>(ItemName::Resources_OakBoard)),
            GetParam().boardsAfter);
}

INSTANTIATE_TEST_SUITE_P(Flags, CraftingWindowBaseHideTest,
                         ::testing::Values(HideCase{"cancelling_on_close", true, 0},
                                           HideCase{"running_on", false, 2}),
                         vorlane::testing::CaseNames([](const HideCase& c) { return c.what; }));

}  // namespace
