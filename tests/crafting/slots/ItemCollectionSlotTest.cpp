// The game's item slot on real slot objects: merges and swaps across collections, taps, double
// taps and long presses on a phone and on a desktop, what a use does beside each item window,
// the split, the drawing with the wear bar, the selected slot's cooldown and the Choose/Build pair.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "building/mechanism/MechanismUI.h"
#include "crafting/BoxUI.h"
#include "crafting/CraftingWindowLayout.h"
#include "crafting/InventoryWindow.h"
#include "crafting/slots/ItemCollectionSlot.h"
#include "crafting/slots/SlotScene.h"
#include "engine/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/windows/IntValDialog.h"
#include "inventory/windows/ItemContextMenu.h"
#include "locations/doors/CardAccessUI.h"
#include "quests/TraderUIC.h"
#include "support/CaseName.h"

namespace {

using Tessaro::Inventory::ItemCollectionSlot;
using Velkin::Pallimor::BoxUI;
using Velkin::Pallimor::CardAccessUI;
using Velkin::Pallimor::CraftingBlueprint;
using Velkin::Pallimor::CraftingBlueprintLayout;
using Velkin::Pallimor::CraftingCategory;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::Dialogs::IntValDialog;
using Velkin::Pallimor::Dialogs::ItemContextMenu;

class ItemCollectionSlotTest : public vorlane::testing::SlotScene {};

// ---- Swap or merge

struct MergeCase {
  std::string what;
  ItemName source, target;
  uint32_t sourceStack, targetStack;
  // With sameCollection the target is slot 1 of the source's own grid. The value of targetTakes
  // goes into the target's canPutItemsInCollection.
  bool sameCollection, targetTakes;
  bool done;
  uint32_t sourceAfter, targetAfter;
  // Compared only where the matching stack count is above zero; an emptied cell has no item whose
  // ID could be read.
  ItemName sourceItemAfter, targetItemAfter;
  int added, removed;  // amounts of the cross-collection events; -1: not looked at
};

class ItemCollectionSlotMergeTest : public vorlane::testing::SlotScene,
                                    public ::testing::WithParamInterface<MergeCase> {};

TEST_P(ItemCollectionSlotMergeTest, swap_or_merge_moves_what_the_stacks_allow) {
  const MergeCase& c = GetParam();
  auto* from = Window("From", "Inventory", 4, {100, 100});
  auto* to = c.sameCollection ? from : Window("To", "Box", 4, {600, 100});
  // Slot 0 already holds the source, so a target in the same grid has to be slot 1. In a separate
  // window slot 0 is free for it.
  const uint32_t target = c.sameCollection ? 1 : 0;
  Put(from, 0, c.source, c.sourceStack);
  Put(to, target, c.target, c.targetStack);
  // Set after both stacks are in place, so the refusal applies to the move under test and not to
  // the setup.
  to->canPutItemsInCollection = c.targetTakes;
  Frames(1);
  // The handlers are connected after the Put calls, so the lists record the move alone. They
  // capture the vectors by reference, and the vectors are declared first so that they outlive the
  // connection objects.
  std::vector<uint32_t> added, removed;
  auto a = to->OnAddedItem.Connect([&](const auto&, uint32_t amount, bool) { added.push_back(amount); });
  auto r = from->OnRemovedItem.Connect(
      [&](const auto&, uint32_t, uint32_t, uint32_t amount) { removed.push_back(amount); });

  ItemCollectionSlot* slot = SlotOf(from, 0);
  ASSERT_NE(slot, nullptr);
  // The return value tells whether anything moved, by merge or by swap. A refusal has to give
  // false and also leave both stacks as they were, which the two stack checks below confirm.
  EXPECT_EQ(slot->SwapOrMergeSlot(from, 0, to, target, true), c.done);
  EXPECT_EQ(StackAt(from, 0), c.sourceAfter);
  EXPECT_EQ(StackAt(to, target), c.targetAfter);
  if (c.sourceAfter > 0) {
    EXPECT_EQ((*from)[0]->item()->ID(), static_cast<uint32_t>(c.sourceItemAfter));
  }
  if (c.targetAfter > 0) {
    EXPECT_EQ((*to)[target]->item()->ID(), static_cast<uint32_t>(c.targetItemAfter));
  }
  // A negative count skips both lists. Zero demands that no event came at all, and a positive
  // count demands exactly one event with that amount: for 3, two events of 1 and 2 would fail
  // although their sum is right.
  if (c.added >= 0) {
    EXPECT_EQ(added,
              c.added == 0 ? std::vector<uint32_t>{} : std::vector<uint32_t>{static_cast<uint32_t>(c.added)});
    EXPECT_EQ(removed, c.removed == 0 ? std::vector<uint32_t>{}
                                      : std::vector<uint32_t>{static_cast<uint32_t>(c.removed)});
  }
}

const ItemName kMeat = ItemName::Food_Meat, kBandage = ItemName::Heal_Bandage;
// A stack of meat holds ten pieces. With 8 onto 7 there is room for 3, so the target ends at 10,
// the source keeps 5, and both events report 3. When either stack is already full no merge is
// tried and the two change places, so 5 onto 10 gives 10 and 5. A move inside one grid gives the
// same stacks but no events, since nothing entered or left the collection.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemCollectionSlotMergeTest,
    ::testing::ValuesIn(std::vector<MergeCase>{
        {"eight_onto_seven_fills_the_target_and_leaves_five", kMeat, kMeat, 8, 7, false, true, true, 5, 10,
         kMeat, kMeat, 3, 3},
        {"three_onto_four_merges_whole", kMeat, kMeat, 3, 4, false, true, true, 0, 7, kMeat, kMeat, -1, -1},
        {"onto_a_full_stack_swaps", kMeat, kMeat, 5, 10, false, true, true, 10, 5, kMeat, kMeat, -1, -1},
        {"a_full_stack_onto_five_swaps", kMeat, kMeat, 10, 5, false, true, true, 5, 10, kMeat, kMeat, -1, -1},
        {"different_items_swap", kMeat, kBandage, 3, 2, false, true, true, 2, 3, kBandage, kMeat, -1, -1},
        {"within_one_collection_raises_no_move_events", kMeat, kMeat, 8, 7, true, true, true, 5, 10, kMeat,
         kMeat, 0, 0},
        {"a_target_that_takes_nothing_refuses", kMeat, kMeat, 8, 7, false, false, false, 8, 7, kMeat, kMeat,
         0, 0},
    }),
    vorlane::testing::CaseNames([](const MergeCase& c) { return c.what; }));

// Source and target are the same cell here, so a merge would draw from the very stack it fills.
// The call has to return false and leave all 8 pieces.
TEST_F(ItemCollectionSlotTest, a_slot_never_swaps_with_itself) {
  auto* grid = Window("From", "Inventory", 2, {100, 100});
  Put(grid, 0, kMeat, 8);
  EXPECT_FALSE(SlotOf(grid, 0)->SwapOrMergeSlot(grid, 0, grid, 0, true));
  EXPECT_EQ(StackAt(grid, 0), 8u);
}

// ---- Gestures

enum class SlotGesture { Tap, DoubleTap, Hold, RightTap, ShiftTap };

struct GestureCase {
  std::string what;
  bool mobile;
  SlotGesture gesture;
  uint32_t stackAfter;  // of 3 pieces of meat; 2 when one was eaten
  bool cardShown;
};

class ItemCollectionSlotGestureTest : public vorlane::testing::SlotScene,
                                      public ::testing::WithParamInterface<GestureCase> {};

TEST_P(ItemCollectionSlotGestureTest, a_gesture_uses_the_item_or_shows_its_card) {
  const GestureCase& c = GetParam();
  Mobile(c.mobile);
  auto* box = MakeInfoBox();
  auto* grid = Inventory(6);
  Put(grid, 0, kMeat, 3);
  Frames(30);
  const glm::vec2 at = Centre(grid, 0);
  switch (c.gesture) {
    case SlotGesture::Tap: Tap(at); break;
    case SlotGesture::DoubleTap: DoubleTap(at); break;
    case SlotGesture::Hold: Hold(at, 0.8f); break;
    case SlotGesture::RightTap: Tap(at, engine::PointerButton::Right); break;
    case SlotGesture::ShiftTap:
      // The key goes down before the tap and is not released in this test, so it is still held
      // when the click arrives.
      engine.Module<engine::Input>().PressKey(engine::KeyCode::LeftShift);
      Tap(at);
      break;
  }
  EXPECT_EQ(StackAt(grid, 0), c.stackAfter);
  // The comparison is made in both directions: where no card is expected, the box must not hold
  // this item and its window must be hidden. The slot still has an item to compare in each case,
  // because eating takes one piece of three.
  EXPECT_EQ(box->currentItem == (*grid)[0]->item(), c.cardShown);
  EXPECT_EQ(box->window()->isVisible(), c.cardShown);
}

// The same gesture appears under both input modes to show that they don't leak into each other: a
// hold shows the card on the phone and does nothing on the desktop, where a shift click takes its
// place. Eating is a double tap on one and a right click on the other.
INSTANTIATE_TEST_SUITE_P(Cases, ItemCollectionSlotGestureTest,
                         ::testing::ValuesIn(std::vector<GestureCase>{
                             {"a_tap_on_a_phone_only_selects", true, SlotGesture::Tap, 3, false},
                             {"a_double_tap_on_a_phone_eats", true, SlotGesture::DoubleTap, 2, false},
                             {"a_long_press_on_a_phone_shows_the_card", true, SlotGesture::Hold, 3, true},
                             {"a_click_on_a_desktop_does_nothing", false, SlotGesture::Tap, 3, false},
                             {"a_right_click_on_a_desktop_eats", false, SlotGesture::RightTap, 2, false},
                             {"a_shift_click_on_a_desktop_shows_the_card", false, SlotGesture::ShiftTap, 3,
                              true},
                             {"holding_on_a_desktop_is_no_long_press", false, SlotGesture::Hold, 3, false},
                         }),
                         vorlane::testing::CaseNames([](const GestureCase& c) { return c.what; }));

// The pointer goes down once and stays down until the last line, so everything between comes from
// frames passing and not from new input.
TEST_F(ItemCollectionSlotTest, the_long_press_repeats_while_the_finger_stays_and_draws_the_card_once) {
  Mobile(true);
  auto* box = MakeInfoBox();
  auto* grid = Inventory(6);
  Put(grid, 0, kMeat, 3);
  Frames(30);
  Events().PointerMove(Centre(grid, 0));
  Events().PointerDown(Centre(grid, 0));
  // Twenty-four frames are too short for a long press, so nothing is drawn yet. After 24 more the
  // press has fired, and the count must be exactly 1 even if it fired repeatedly, because a card
  // already showing is not drawn again.
  Frames(24);
  EXPECT_EQ(box->repaintCount(), 0);
  Frames(24);
  EXPECT_EQ(box->repaintCount(), 1);
  // Hiding the card makes the next repeat visible: within six frames the held press has to bring
  // it back, which raises the repaint count from 1 to 2.
  box->Hide();
  Frames(6);
  EXPECT_TRUE(box->window()->isVisible()) << "the press still held shows the card again";
  EXPECT_EQ(box->repaintCount(), 2);
  Events().PointerUp(Centre(grid, 0));
}

// Both windows are given the same collection name, \"Skillbar\", so that name cannot be what
// separates them; one holds a katana and the other food.
TEST_F(ItemCollectionSlotTest, the_use_gesture_leaves_a_pocket_tool_to_the_pocket) {
  auto* pocket = Window("Pocket", "Skillbar", 1, {100, 600});
  Put(pocket, 0, ItemName::Weapons_Katana);
  auto* food = Window("Food", "Skillbar", 1, {300, 600});
  Put(food, 0, kMeat, 2);
  Mobile(true);
  Frames(2);
  // The slot is asked directly, without a pointer event. False means the slot did not take the
  // gesture as a use, while true for the food comes with one piece eaten, from 2 to 1.
  EXPECT_FALSE(SlotOf(pocket, 0)->CheckMobileInput(ItemCollectionSlot::Gesture::DoubleTap,
                                                   ItemCollectionSlot::EventType::OnPointerDown, nullptr));
  EXPECT_TRUE(SlotOf(food, 0)->CheckMobileInput(ItemCollectionSlot::Gesture::DoubleTap,
                                                ItemCollectionSlot::EventType::OnPointerDown, nullptr));
  EXPECT_EQ(StackAt(food, 0), 1u);
}

// A long press on an empty cell of the trade or mechanism window: which database item the card shows.
struct AskedCase {
  std::string what;
  bool trader;  // else the mechanism
  std::string traderName;
  // Cell 1 is the one with an entry in currentBlueprintItems. Otherwise cell 2 is pressed, which
  // has no entry.
  bool pressAskedCell;
  // Signed, so that -1 can stand for an entry that asks for no item.
  int64_t askedId;
  int64_t shown;  // -1: nothing
};

class ItemCollectionSlotAskedTest : public vorlane::testing::SlotScene,
                                    public ::testing::WithParamInterface<AskedCase> {};

TEST_P(ItemCollectionSlotAskedTest, a_long_press_on_an_empty_cell_shows_what_it_asks_for) {
  const AskedCase& c = GetParam();
  Mobile(true);
  auto* box = MakeInfoBox();
  auto* cells = Window("TradeWindow", "TradeCells", 4, {600, 300});
  if (c.trader) {
    auto* trade = cells->gameObject().AddComponent<Tessaro::Inventory::TraderUIC>();
    trade->mainItemsCollection = cells;
    // The name matters for a cell without an entry: the quest trader and any other trader show
    // different items there.
    trade->uniqueName = c.traderName;
    trade->currentBlueprintItems[1] = {c.askedId, 3, nullptr};
    manager->traderC = trade;
  } else {
    auto* mechanism = cells->gameObject().AddComponent<Tessaro::Inventory::MechanismUI>();
    // The window component gets the same collection whose cells are pressed, which ties the slot
    // to its trade or mechanism entries. The manager pointer below is what makes that window
    // reachable from the slot.
    mechanism->mainItemsCollection = cells;
    mechanism->currentBlueprintItems[1] = {c.askedId, 3, nullptr};
    manager->mechanism = mechanism;
  }
  Frames(30);
  Hold(Centre(cells, c.pressAskedCell ? 1 : 2), 0.8f);
  if (c.shown < 0) {
    EXPECT_EQ(box->currentItem, nullptr);
  } else {
    // An assertion and not an expectation, because the next line reads through the pointer.
    ASSERT_NE(box->currentItem, nullptr);
    EXPECT_EQ(box->currentItem->ID(), static_cast<uint32_t>(c.shown));
  }
}

// The pressed cells hold no stack, so a shown card comes from the database. A trade cell with an
// entry for 4 shows item 4, and a free one falls back to 273 or 230 by trader name. The mechanism
// has no such fallback. An ID of -1 or one missing from the database, such as 99999, must leave
// the box empty and not fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemCollectionSlotAskedTest,
    ::testing::ValuesIn(std::vector<AskedCase>{
        {"the_quest_traders_free_cell_shows_the_second_weapons_box", true, "Quest", false, 4, 273},
        {"another_traders_free_cell_shows_the_weapons_box", true, "Trader1", false, 4, 230},
        {"an_asked_trade_cell_shows_the_asked_item", true, "Quest", true, 4, 4},
        {"an_asked_id_of_minus_one_shows_nothing", true, "Quest", true, -1, -1},
        {"an_asked_id_the_database_lacks_shows_nothing", true, "Quest", true, 99999, -1},
        {"an_asked_mechanism_cell_shows_the_asked_part", false, "", true, 21, 21},
        {"a_free_mechanism_cell_shows_nothing", false, "", false, 21, -1},
    }),
    vorlane::testing::CaseNames([](const AskedCase& c) { return c.what; }));

// ---- Use beside the item windows

enum class Beside {
  Nothing,
  Box,
  // A box with a single cell, already taken by a katana, so the meat can neither merge nor find a
  // free cell.
  FullBox,
  Station,
  StationFullCell,
  StationOtherItem,
  // Here the stack starts in the window and the use is triggered from there, with the inventory
  // empty. CardBack works the same way.
  StationBack,
  Trade,
  TradeOtherId,
  TradeFullCell,
  Mechanism,
  Card,
  CardBack
};

struct UseCase {
  std::string what;
  Beside beside;
  uint32_t inventoryAfter;  // meat left in inventory slot 0 (3 before)
  uint32_t windowCell;      // the window's cell looked at
  uint32_t windowAfter;     // what that cell holds after
  // The one analytics line expected; empty means that no line at all may be written.
  std::string report;
};

class ItemCollectionSlotUseTest : public vorlane::testing::SlotScene,
                                  public ::testing::WithParamInterface<UseCase> {
 protected:
  // Builds one blueprint with two layouts. The enabled one wants a bandage in cell 0 and meat in
  // cells 1 and 2, so meat cannot simply land in the first cell.
  std::shared_ptr<CraftingCategory> StationCategory() {
    auto category = std::make_shared<CraftingCategory>();
    auto blueprint = std::make_shared<CraftingBlueprint>();
    CraftingBlueprintLayout layout;
    layout.rows = {{0, {{0, db->Item(kBandage), 1}, {1, db->Item(kMeat), 2}, {2, db->Item(kMeat), 1}}}};
    // The disabled layout comes first and wants meat in cell 0. If disabled layouts were searched
    // too, the meat would end up there and the station cases, which look for it in cell 1 or 2,
    // would fail.
    CraftingBlueprintLayout off;
    off.enabled = false;
    off.rows = {{0, {{0, db->Item(kMeat), 1}}}};
    blueprint->blueprintLayouts = {off, layout};
    category->blueprints = {blueprint};
    return category;
  }
};

// Each case opens at most one window and registers it with the manager, then triggers a single use
// on slot 0. Stacks on both sides and the analytics lines together show where the item went.
TEST_P(ItemCollectionSlotUseTest, a_use_goes_where_the_open_window_takes_it) {
  const UseCase& c = GetParam();
  auto* grid = Inventory(6);
  ItemCollectionBase* window = nullptr;
  bool fromWindow = false;
  switch (c.beside) {
    case Beside::Nothing: break;
    case Beside::Box:
    case Beside::FullBox: {
      window = Window<BoxUI>("BoxWindow", "Box", c.beside == Beside::Box ? 4 : 1, {800, 100});
      // The manager keeps the box as a game object, while the station, trade, mechanism and card
      // windows are handed over as components.
      manager->box = &window->gameObject();
      if (c.beside == Beside::FullBox) Put(window, 0, ItemName::Weapons_Katana);
      break;
    }
    case Beside::Station:
    case Beside::StationFullCell:
    case Beside::StationOtherItem:
    case Beside::StationBack: {
      window = Window("StationWindow", "Bonfire ItemsCollection", 3, {800, 100});
      auto* station = window->gameObject().AddComponent<Tessaro::Inventory::CraftingWindowLayout>();
      station->mainItemsCollection = window;
      station->currentCategory = StationCategory();
      manager->craftingLayout = station;
      // Ten pieces fill cell 1, so the search has to go on to cell 2, the next one asking for
      // meat.
      if (c.beside == Beside::StationFullCell) Put(window, 1, kMeat, 10);
      // Cell 1 asks for meat but holds two bandages. The expected result is a swap: the 3 pieces
      // of meat go into the cell and the 2 counted in the inventory afterwards are the bandages.
      if (c.beside == Beside::StationOtherItem) Put(window, 1, kBandage, 2);
      if (c.beside == Beside::StationBack) {
        Put(window, 0, kMeat, 3);
        fromWindow = true;
      }
      break;
    }
    case Beside::Trade:
    case Beside::TradeOtherId:
    case Beside::TradeFullCell: {
      window = Window("TradeWindow", "TradeCells", 2, {800, 100});
      auto* trade = window->gameObject().AddComponent<Tessaro::Inventory::TraderUIC>();
      trade->mainItemsCollection = window;
      // The other-item case asks for bandages, so the cell is empty and yet must refuse the meat.
      const int64_t asked =
          c.beside == Beside::TradeOtherId ? static_cast<int64_t>(kBandage) : static_cast<int64_t>(kMeat);
      trade->currentBlueprintItems[0] = {asked, 5, nullptr};
      // The cell already holds the 5 pieces it asks for. A merge up to ten would have room for 3
      // more, so the test shows that the open trade does not top it up.
      if (c.beside == Beside::TradeFullCell) Put(window, 0, kMeat, 5);
      manager->traderC = trade;
      break;
    }
    case Beside::Mechanism: {
      window = Window("MechanismWindow", "MechanismCells", 2, {800, 100});
      auto* mechanism = window->gameObject().AddComponent<Tessaro::Inventory::MechanismUI>();
      mechanism->mainItemsCollection = window;
      // The entry is on cell 1 while cell 0 stays empty. The meat must therefore follow the entry
      // and not take the first free cell.
      mechanism->currentBlueprintItems[1] = {static_cast<int64_t>(kMeat), 4, nullptr};
      manager->mechanism = mechanism;
      break;
    }
    case Beside::Card:
    case Beside::CardBack: {
      window = Window<CardAccessUI>("CardAccessWindow", "CardAccess", 1, {800, 100});
      // The variable has the base type shared by all the windows, so the card window has to be
      // cast back for the manager's field.
      manager->cardAccess = dynamic_cast<CardAccessUI*>(window);
      if (c.beside == Beside::CardBack) {
        Put(window, 0, kMeat, 3);
        fromWindow = true;
      }
      break;
    }
  }
  // In the two cases that start from the window the inventory stays empty, so 3 pieces in its slot
  // 0 afterwards can only have come back from there.
  if (!fromWindow) Put(grid, 0, kMeat, 3);
  Frames(2);
  SlotOf(fromWindow ? window : grid, 0)->TriggerUse();
  EXPECT_EQ(StackAt(grid, 0), c.inventoryAfter);
  // With no window open there is nothing to read, and the cell and count given in that case are
  // ignored.
  if (window != nullptr) {
    EXPECT_EQ(StackAt(window, c.windowCell), c.windowAfter);
  }
  EXPECT_EQ(analytics->reports,
            c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report});
}

// Two pieces left in the inventory have three different meanings, which the window's cell tells
// apart. With no window one piece was eaten; with the card window one piece moved, so its cell
// holds 1; with the swap at the station the cell holds 3. The station and trade cells take the
// whole stack of 3, whatever amount their entry names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemCollectionSlotUseTest,
    ::testing::ValuesIn(std::vector<UseCase>{
        {"with_no_window_beside_the_item_is_eaten", Beside::Nothing, 2, 0, 0, ""},
        {"an_open_box_takes_the_stack", Beside::Box, 0, 0, 3, "HoldOverStock|Meat|3|box"},
        {"a_full_box_leaves_it_where_it_was", Beside::FullBox, 3, 0, 1, ""},
        {"the_station_takes_it_into_the_first_cell_asking_for_it", Beside::Station, 0, 1, 3, ""},
        {"a_station_cell_full_of_it_is_passed_over", Beside::StationFullCell, 0, 2, 3, ""},
        {"a_station_cell_holding_another_item_swaps", Beside::StationOtherItem, 2, 1, 3, ""},
        {"from_the_station_grid_it_goes_back_to_the_inventory", Beside::StationBack, 3, 0, 0, ""},
        {"an_asked_trade_cell_takes_it", Beside::Trade, 0, 0, 3, ""},
        {"a_trade_cell_asking_for_another_item_takes_nothing", Beside::TradeOtherId, 3, 0, 0, ""},
        {"a_trade_cell_holding_what_it_asks_takes_nothing", Beside::TradeFullCell, 3, 0, 5, ""},
        {"an_asked_mechanism_cell_takes_it", Beside::Mechanism, 0, 1, 3, ""},
        {"the_card_window_takes_one_card_into_its_slot", Beside::Card, 2, 0, 1, ""},
        {"from_the_card_slot_it_goes_back_to_the_inventory", Beside::CardBack, 3, 0, 0, ""},
    }),
    vorlane::testing::CaseNames([](const UseCase& c) { return c.what; }));

TEST_F(ItemCollectionSlotTest, a_slot_of_references_reports_the_use_of_the_item_elsewhere) {
  auto* grid = Inventory(2);
  auto* bar = Window("Quickbar", "Quickbar", 2, {100, 700});
  // From here the bar shows items that belong to another collection. The same meat object is then
  // put into its slot, so there is one stack seen from two places, not a copy.
  bar->_useReferences = true;
  ItemPtr meat = Put(grid, 0, kMeat, 3);
  // Set on the inventory, the collection that owns the stack, and not on the bar from which the
  // use is triggered.
  grid->canUseItemsFromReference = true;
  (*bar)[0]->item(meat);
  Frames(2);
  std::vector<uint32_t> used;
  // Slot and amount go into one flat list, so {0, 1} below means one event: bar slot 0, one piece.
  // A second event would make the list longer and fail.
  auto c = bar->OnUsedReference.Connect([&](const auto&, uint32_t, uint32_t slot, uint32_t amount) {
    used.push_back(slot);
    used.push_back(amount);
  });
  SlotOf(bar, 0)->TriggerUse();
  // Read through the item itself: the use in the bar has to take the piece from the inventory's
  // stack, 3 to 2.
  EXPECT_EQ(meat->currentStackSize(), 2u);
  EXPECT_EQ(used, (std::vector<uint32_t>{0, 1}));
}

// ---- Split, drawing, cooldown, selection

struct SplitCase {
  std::string what;
  uint32_t stack;
  bool dialog;
  // Pieces expected in slot 0, where the stack was, and in slot 1, the first free one.
  uint32_t left, split;
};

class ItemCollectionSlotSplitTest : public vorlane::testing::SlotScene,
                                    public ::testing::WithParamInterface<SplitCase> {};

TEST_P(ItemCollectionSlotSplitTest, a_split_moves_the_smaller_half_into_the_first_free_slot) {
  const SplitCase& c = GetParam();
  settings->settings.useUnstackDialog = c.dialog;
  auto* grid = Inventory(3);
  Put(grid, 0, kMeat, c.stack);
  Frames(1);
  // No target slot is named, so the split looks for a free one itself.
  SlotOf(grid, 0)->TriggerUnstack(grid, ItemCollectionBase::kNoSlot);
  EXPECT_EQ(StackAt(grid, 0), c.left);
  EXPECT_EQ(StackAt(grid, 1), c.split);
}

// The moved part is half the stack rounded down: 7 gives 3 and leaves 4, and 1 gives 0, so a
// single piece stays whole. In the last case the setting asks for a dialog but the test registers
// none with the manager; the split must then do nothing and not fall back to halving.
INSTANTIATE_TEST_SUITE_P(Cases, ItemCollectionSlotSplitTest,
                         ::testing::ValuesIn(std::vector<SplitCase>{
                             {"seven_splits_into_four_and_three", 7, false, 4, 3},
                             {"eight_splits_into_halves", 8, false, 4, 4},
                             {"one_does_not_split", 1, false, 1, 0},
                             {"with_the_dialog_asked_for_but_missing_nothing_splits", 8, true, 8, 0},
                         }),
                         vorlane::testing::CaseNames([](const SplitCase& c) { return c.what; }));

// The shipped context menu and unstack dialog of the item windows, reached through the manager.
class ItemCollectionSlotMenuTest : public vorlane::testing::SlotScene {
 protected:
  ItemCollectionSlotMenuTest() {
    const std::filesystem::path content = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";
    // Both content roots have to be set before the templates are instantiated, since the menu and
    // the dialog are built from the files under that folder.
    engine.Templates().ContentRoot(content);
    engine.Module<engine::Resources>().ContentRoot(content);
    menu = engine.Templates().Instantiate("UI/ContextMenu", canvas)->GetComponent<ItemContextMenu>();
    dialog = engine.Templates().Instantiate("UI/UnstackDialog", canvas)->GetComponent<IntValDialog>();
    manager->contextMenu = menu;
    manager->unstackDialog = dialog;
    settings->settings.useContextMenu = true;
    settings->settings.useUnstackDialog = true;
    grid = Inventory(3);
    meat = Put(grid, 0, kMeat, 8);
    Frames(1);
  }
  // Rows are found by their label, because each row's object bears the label as its name. A label
  // the menu does not offer gives null.
  engine::GameObject* Row(const std::string& label) { return menu->container->FindChild(label); }

  ItemContextMenu* menu = nullptr;
  IntValDialog* dialog = nullptr;
  Velkin::Pallimor::InventoryUI* grid = nullptr;
  // Kept so that a test can change the stack directly while the dialog is open.
  ItemPtr meat;
};

TEST_F(ItemCollectionSlotMenuTest, the_menu_offers_the_items_actions_and_unstack_asks_the_amount) {
  SlotOf(grid, 0)->TriggerContextMenu();
  ASSERT_TRUE(menu->isOpen());
  EXPECT_EQ(menu->Labels(), (std::vector<std::string>{"Use", "Unstack", "Drop"}));
  for (const char* label : {"Use", "Unstack", "Drop"}) EXPECT_NE(Row(label), nullptr) << label;
  engine::GameObject* unstack = Row("Unstack");
  ASSERT_NE(unstack, nullptr);
  unstack->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(menu->isOpen()) << "a choice closes the menu";
  ASSERT_TRUE(dialog->isOpen()) << "the amount is asked";
  EXPECT_EQ(dialog->Value(), 1);
  // One piece has to stay in the slot, so out of 8 the dialog allows 7 at most and cuts 20 down to
  // that.
  dialog->Value(20);
  EXPECT_EQ(dialog->Value(), 7) << "at most all but one";
  dialog->Value(3);
  // Only confirming moves anything: 3 of the 8 pieces go to slot 1 and 5 stay.
  dialog->Confirm();
  EXPECT_EQ(StackAt(grid, 0), 5u);
  EXPECT_EQ(StackAt(grid, 1), 3u);
}

TEST_F(ItemCollectionSlotMenuTest, a_cancelled_or_outdated_amount_splits_nothing) {
  SlotOf(grid, 0)->TriggerUnstack(grid, ItemCollectionBase::kNoSlot);
  ASSERT_TRUE(dialog->isOpen());
  dialog->Cancel();
  EXPECT_EQ(StackAt(grid, 0), 8u);
  SlotOf(grid, 0)->TriggerUnstack(grid, ItemCollectionBase::kNoSlot);
  // Six was a valid answer while the stack held 8. With 4 left at the time of confirming it no
  // longer fits, and the whole split is dropped, not reduced to what would still be possible.
  dialog->Value(6);
  meat->currentStackSize(4);  // eaten meanwhile
  dialog->Confirm();
  EXPECT_EQ(StackAt(grid, 0), 4u);
  EXPECT_EQ(StackAt(grid, 1), 0u);
  Put(grid, 2, kMeat, 1);
  SlotOf(grid, 2)->TriggerContextMenu();
  EXPECT_EQ(menu->Labels(), (std::vector<std::string>{"Use", "Drop"})) << "one piece does not unstack";
}

TEST_F(ItemCollectionSlotTest, the_amount_shows_from_two_and_the_wear_bar_only_for_items_that_wear) {
  Tessaro::Inventory::InventoryWindow* window =
      engine.CreateObject("InventoryWindow")->AddComponent<Tessaro::Inventory::InventoryWindow>();
  window->statDurability = db->FindStat("Durability");
  auto* grid = Inventory(3);
  // The bars are attached before the items go in, so that the repaints which follow have a slider
  // to set.
  for (uint32_t i = 0; i < 3; ++i)
    SlotOf(grid, i)->sliderStrength =
        engine.CreateObject("Wear", &SlotOf(grid, i)->gameObject())->AddComponent<engine::Slider>();
  Put(grid, 0, kMeat, 1);
  Put(grid, 1, kMeat, 2);
  ItemPtr katana = Put(grid, 2, ItemName::Weapons_Katana);
  // The value is set on the item and not through the grid, so the test requests the slot's repaint
  // itself.
  katana->durability(30);
  grid->RepaintSlot(2);
  Frames(1);
  auto* one = SlotOf(grid, 0);
  auto* two = SlotOf(grid, 1);
  auto* worn = SlotOf(grid, 2);
  EXPECT_FALSE(one->amountText->gameObject().ActiveSelf());
  EXPECT_TRUE(two->amountText->gameObject().ActiveSelf());
  EXPECT_EQ(two->amountText->text, "2");
  EXPECT_FALSE(one->sliderStrength->gameObject().ActiveSelf()) << "meat does not wear";
  ASSERT_TRUE(worn->sliderStrength->gameObject().ActiveSelf());
  const float limit = worn->sliderStrength->MaxValue();
  EXPECT_GT(limit, 30);
  // The bar shows what is left, so the durability value counts as wear taken off the limit. With a
  // limit of 100, for example, 30 would show as 70. The check above makes sure that the remainder
  // is positive.
  EXPECT_FLOAT_EQ(worn->sliderStrength->Value(), limit - 30);
  // The meat's bar was hidden by this flag; with it off, a repaint has to show the bar even on an
  // item that does not wear.
  one->hideSliderWhenFull = false;
  one->Repaint();
  EXPECT_TRUE(one->sliderStrength->gameObject().ActiveSelf());
  // Neither the slot nor the grid is told to repaint after this, so the amount can only vanish if
  // clearing the slot leads to a repaint.
  grid->SetItem(1, nullptr, true);
  EXPECT_FALSE(two->amountText->gameObject().ActiveSelf())
      << "an emptied slot repaints through its collection";
}

TEST_F(ItemCollectionSlotTest, only_the_selected_slot_shows_a_cooldown_and_food_shows_the_short_one) {
  auto* grid = Inventory(3);
  for (uint32_t i = 0; i < 3; ++i) {
    auto* slot = SlotOf(grid, i);
    slot->cooldownVisualizer.imageFill =
        engine.CreateObject("Cooldown", &slot->gameObject())->AddComponent<engine::Image>();
  }
  ItemPtr meat = Put(grid, 0, kMeat, 3);
  ItemPtr other = Put(grid, 1, kMeat, 3);
  Frames(30);
  // Both stacks are used, so both items have a cooldown running. Selecting only slot 0 makes the
  // selection the one difference between them.
  meat->Use();
  other->Use();
  SlotOf(grid, 0)->toggle->IsOn(true);
  Frames(6);
  engine::Image* shown = SlotOf(grid, 0)->cooldownVisualizer.imageFill.Get();
  engine::Image* hidden = SlotOf(grid, 1)->cooldownVisualizer.imageFill.Get();
  EXPECT_TRUE(shown->gameObject().ActiveSelf());
  // The image fills opposite to the factor: at a factor of 0.25 it would be filled to 0.75. The
  // tolerance allows for the image and the item being read at slightly different moments.
  EXPECT_NEAR(shown->FillAmount(), 1 - meat->cooldownFactor2(), 0.06f);
  EXPECT_FALSE(hidden->gameObject().ActiveSelf()) << "an unselected slot never shows one";
  Frames(70);
  EXPECT_FALSE(shown->gameObject().ActiveSelf()) << "the short cooldown lasts a second";
}

TEST_F(ItemCollectionSlotTest, a_click_on_furniture_puts_build_in_place_of_choose) {
  auto* windowObject = engine.CreateObject("InventoryWindow");
  auto* window = windowObject->AddComponent<Tessaro::Inventory::InventoryWindow>();
  // The window has to know both buttons before the first click, since the slot's click switches
  // them through it.
  window->chooseButton = engine.CreateObject("Choose", windowObject)->AddComponent<engine::Button>();
  window->buildButton = engine.CreateObject("Build", windowObject)->AddComponent<engine::Button>();
  auto* grid = Inventory(2);
  Put(grid, 0, ItemName::Furniture_Bonfire);
  Put(grid, 1, kMeat, 2);
  Frames(1);
  Tap(Centre(grid, 0));
  SlotOf(grid, 0)->Click();
  EXPECT_TRUE(SlotOf(grid, 0)->toggle->IsOn());
  EXPECT_FALSE(window->chooseButton->gameObject().ActiveSelf());
  EXPECT_TRUE(window->buildButton->gameObject().ActiveSelf());
  Tap(Centre(grid, 1));
  SlotOf(grid, 1)->Click();
  // Selecting the meat must also clear the furniture's toggle, and the buttons go back to their
  // first state. Checking both buttons each time proves that they are exchanged and never shown
  // together.
  EXPECT_FALSE(SlotOf(grid, 0)->toggle->IsOn()) << "one selection in the grid";
  EXPECT_TRUE(window->chooseButton->gameObject().ActiveSelf());
  EXPECT_FALSE(window->buildButton->gameObject().ActiveSelf());
}

}  // namespace
