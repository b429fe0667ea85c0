// The inventory window's buttons on the game's real slot objects: a tap selects, then Choose
// eats (or lays a card into the card window), Build places furniture, Separate splits, Drop
// drops with and without the confirmation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/grid/ConstructionTypes.h"
#include "building/manager/BuildingAssistant.h"
#include "crafting/InventoryWindow.h"
#include "crafting/slots/SlotScene.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/windows/ConfirmationDialog.h"
#include "locations/doors/CardAccessUI.h"
#include "support/CaseName.h"

namespace {

using Tessaro::Inventory::InventoryWindow;
using Velkin::Pallimor::CardAccessUI;
using Velkin::Pallimor::CraftingBlueprint;
using Velkin::Pallimor::InventoryUI;
namespace Dialogs = Velkin::Pallimor::Dialogs;

class InventoryWindowSlotsTest : public vorlane::testing::SlotScene {
 protected:
  // InventoryWindow is attached to the same object as the six-slot grid, and two frames then pass
  // so that both have started before a test taps a slot.
  InventoryWindowSlotsTest() {
    grid = Inventory(6);
    window = grid->gameObject().AddComponent<InventoryWindow>();
    Frames(2);
  }
  // Selects slot `index` by tapping it.
  void Select(uint32_t index) {
    // The selection goes through a real tap at the slot's centre. If the toggle is not on,
    // ASSERT_TRUE leaves just this helper: the test is marked failed but its body carries on.
    Tap(Centre(grid, index));
    ASSERT_TRUE(SlotOf(grid, index)->toggle->IsOn());
  }

  InventoryUI* grid = nullptr;
  InventoryWindow* window = nullptr;
};

TEST_F(InventoryWindowSlotsTest, choose_eats_the_selected_food_and_reports_it) {
  Put(grid, 1, ItemName::Food_Meat, 3);
  Frames(30);
  Select(1);
  window->ChooseButton();
  // One unit is eaten, not the stack: 3 becomes 2. The exact comparison of the reports below also
  // fails if the choice is reported twice.
  EXPECT_EQ(StackAt(grid, 1), 2u);
  EXPECT_EQ(analytics->reports, (std::vector<std::string>{"ChooseItem|Meat"}));
}

TEST_F(InventoryWindowSlotsTest, with_the_card_window_open_choose_lays_the_card_in_its_slot) {
  auto* card = Window<CardAccessUI>("CardAccessWindow", "CardAccess", 1, {900, 100});
  // The manager is given the open card window; with it there, Choose moves the card into that
  // window's single slot instead of using it up.
  manager->cardAccess = card;
  Put(grid, 0, ItemName::CardAccess_SkiptoASector);
  Frames(2);
  Select(0);
  window->ChooseButton();
  EXPECT_EQ(StackAt(grid, 0), 0u);
  EXPECT_EQ(StackAt(card, 0), 1u);
}

TEST_F(InventoryWindowSlotsTest, build_on_selected_furniture_starts_placing_it_and_closes_the_bag) {
  auto* building = engine.CreateObject("BuildingAssistant")->AddComponent<BuildingAssistant>();
  std::shared_ptr<CraftingBlueprint> bonfire;
  // Finds the first furniture blueprint that yields a bonfire. Empty category entries and result
  // rows without an item are skipped, and the test on bonfire keeps a later match from replacing
  // the first.
  for (const auto& category : db->craftingCategories) {
    if (!category) continue;
    for (const auto& blueprint : category->blueprints) {
      for (const auto& row : blueprint->resultItems) {
        if (!bonfire && blueprint->constructionType == ConstructionTypes::Furniture && row.item &&
            row.item->ID() == static_cast<uint32_t>(ItemName::Furniture_Bonfire))
          bonfire = blueprint;
      }
    }
  }
  // Stops the test before the null pointer would be dereferenced on the next line.
  ASSERT_NE(bonfire, nullptr);
  // The pointer is shared with the database, so this marks the database's own blueprint as
  // learned. The later check compares the same object, not an equal copy.
  bonfire->playerLearnedBlueprint = true;
  Put(grid, 2, ItemName::Furniture_Bonfire);
  Frames(2);
  Select(2);
  window->BuildButton();
  EXPECT_EQ(building->currentBlueprint, bonfire);
  EXPECT_FALSE(grid->window()->isVisible());
}

TEST_F(InventoryWindowSlotsTest, separate_splits_the_selected_stack_in_halves) {
  Put(grid, 0, ItemName::Food_Meat, 9);
  Frames(2);
  Select(0);
  window->SeparateButton();
  // An odd stack leaves the larger half in place: 9 becomes 5 here and 4 in the next slot, which
  // was empty.
  EXPECT_EQ(StackAt(grid, 0), 5u);
  EXPECT_EQ(StackAt(grid, 1), 4u);
}

// The answer field counts just when the dialog opened, so its value in the unconfirmed row has no
// effect. The left field is what remains of a stack of 4.
struct WindowDropCase {
  std::string what;
  bool confirm, answer;
  uint32_t left;
};

class InventoryWindowSlotsDropTest : public InventoryWindowSlotsTest,
                                     public ::testing::WithParamInterface<WindowDropCase> {};

TEST_P(InventoryWindowSlotsDropTest, drop_takes_the_selected_stack_away_when_the_player_agrees) {
  const WindowDropCase& c = GetParam();
  // The setting and the dialog must both be in place before DropButton is pressed, because that
  // press decides whether to ask.
  settings->settings.showConfirmationDialogWhenDroppingItem = c.confirm;
  auto* dialog = engine.CreateObject("Dialog")->AddComponent<Dialogs::ConfirmationDialog>();
  manager->confirmationDialog = dialog;
  Put(grid, 3, ItemName::Food_Meat, 4);
  Frames(2);
  Select(3);
  window->DropButton();
  // The dialog must be open exactly when the setting asks for it. While it is open the stack's
  // fate depends on Yes or No: Yes empties the slot and No leaves all 4.
  EXPECT_EQ(dialog->isOpen(), c.confirm);
  if (dialog->isOpen()) {
    if (c.answer) {
      dialog->Yes();
    } else {
      dialog->No();
    }
  }
  EXPECT_EQ(StackAt(grid, 3), c.left);
}

INSTANTIATE_TEST_SUITE_P(Cases, InventoryWindowSlotsDropTest,
                         ::testing::ValuesIn(std::vector<WindowDropCase>{
                             {"without_confirmation_at_once", false, false, 0},
                             {"confirmed", true, true, 0},
                             {"declined", true, false, 4},
                         }),
                         vorlane::testing::CaseNames([](const WindowDropCase& c) { return c.what; }));

}  // namespace
