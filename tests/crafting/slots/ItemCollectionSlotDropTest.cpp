// Dragging slots onto slots through the event system: the drop rules of every item window (the
// trade and mechanism cells taking only what they ask for, a helmet worn from the box, the station
// grid merging into the inventory, the reputation shop), drops off the windows into the world,
// one drop per release with the character and box windows both open, and one drag at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/mechanism/MechanismUI.h"
#include "crafting/BoxUI.h"
#include "crafting/CraftingWindowLayout.h"
#include "crafting/slots/DraggingBorder.h"
#include "crafting/slots/InventoryUIDragUtility.h"
#include "crafting/slots/ItemCollectionSlotTrader.h"
#include "crafting/slots/ItemCollectionSlotUIBox.h"
#include "crafting/slots/ItemCollectionSlotUIKeyTrigger.h"
#include "crafting/slots/SlotScene.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/windows/ConfirmationDialog.h"
#include "quests/ReputationUI.h"
#include "quests/TraderUIC.h"
#include "support/CaseName.h"

namespace {

using Tessaro::Inventory::ItemCollectionSlotTrader;
using Velkin::Pallimor::BoxUI;
using Velkin::Pallimor::CharacterUI;
using Velkin::Pallimor::EquippableInventoryItem;
using Velkin::Pallimor::EquippableSlot;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemCollectionSlotUIBox;
using Velkin::Pallimor::ItemCollectionSlotUIKeyTrigger;
namespace Dialogs = Velkin::Pallimor::Dialogs;
namespace UI = Velkin::Pallimor::UI;

const ItemName kDropMeat = ItemName::Food_Meat, kDropBandage = ItemName::Heal_Bandage;

// Places the inventory's six slots at (100, 100) and offers helpers that open a second window
// elsewhere on the screen. Each helper also hands its window to the manager. Drags are made by
// screen position, so the windows must not overlap.
class ItemCollectionSlotDropTest : public vorlane::testing::SlotScene {
 protected:
  ItemCollectionSlotDropTest() { grid = Inventory(6, {100, 100}); }

  // The trade window's two cells at (800, 100), the first asking for `asked` of `id`.
  ItemCollectionBase* TradeCells(ItemName id, int32_t asked) {
    auto* cells =
        Window<ItemCollectionBase, ItemCollectionSlotTrader>("TradeWindow", "TradeCells", 2, {800, 100});
    auto* trade = cells->gameObject().AddComponent<Tessaro::Inventory::TraderUIC>();
    trade->mainItemsCollection = cells;
    // The first cell asks for an item id and an amount. The second cell's entry is left as it was,
    // so the tests aim at cell 0.
    trade->currentBlueprintItems[0] = {static_cast<int64_t>(id), asked, nullptr};
    manager->traderC = trade;
    return cells;
  }
  // The counterpart of TradeCells for the mechanism window: same cell type and position, but the
  // request sits in a MechanismUI. A test should open one or the other, as both would cover the
  // same spot.
  ItemCollectionBase* MechanismCells(ItemName id, int32_t asked) {
    auto* cells = Window<ItemCollectionBase, ItemCollectionSlotTrader>("MechanismWindow", "MechanismCells", 2,
                                                                       {800, 100});
    auto* mechanism = cells->gameObject().AddComponent<Tessaro::Inventory::MechanismUI>();
    mechanism->mainItemsCollection = cells;
    mechanism->currentBlueprintItems[0] = {static_cast<int64_t>(id), asked, nullptr};
    manager->mechanism = mechanism;
    return cells;
  }
  BoxUI* Box(uint32_t size = 4) {
    auto* box = Window<BoxUI, ItemCollectionSlotUIBox>("BoxWindow", "Box", size, {800, 400});
    // Unlike the trade and mechanism windows, the box is registered by its game object and not by
    // its component.
    manager->box = &box->gameObject();
    return box;
  }
  // The player's character window with a head and a boots place, at (1300, 100).
  CharacterUI* Character(bool shown) {
    // Slot 0 is the head and slot 1 the boots. With shown false the window is hidden but still
    // exists, so a dragged helmet can be put on without it being visible.
    auto* character = CharacterWindow({"Head", "Boots"});
    if (!shown) {
      Frames(1);  // a window shows itself at its start
      character->gameObject().GetComponent<Velkin::General::UI::UIWindow>()->Hide();
    }
    return character;
  }

  Velkin::Pallimor::InventoryUI* grid = nullptr;
};

// One drag from slot 0 of one side onto the other side (onto slot 1 within the inventory), with
// one window beside the inventory. The trade and mechanism cells ask for meat (or bandages), and
// a cell already holding meat has its maximum lowered to what it asks, as those windows do.
enum class DropBeside { Trade, TradeAskingOther, TradeHidden, Mechanism, Station, Shop };
enum class Side { Inventory, Window };

// The amounts before and after one drag. The asked field matters for the trade and mechanism cells
// and is 0 for the station and the shop. The last field is inventory slot 1, the target when both
// sides are the inventory; elsewhere it must stay 0.
struct DropCase {
  std::string what;
  DropBeside beside;
  int32_t asked;
  uint32_t inventoryStack, windowStack;
  Side from, to;
  uint32_t inventoryAfter, windowAfter, inventorySecondAfter;
};

class ItemCollectionSlotDropRuleTest : public ItemCollectionSlotDropTest,
                                       public ::testing::WithParamInterface<DropCase> {};

TEST_P(ItemCollectionSlotDropRuleTest, a_drag_moves_what_the_open_window_allows) {
  const DropCase& c = GetParam();
  // A drop off every window asks first, so a refused drop never loses the item into the world.
  auto* dialog = engine.CreateObject("Dialog")->AddComponent<Dialogs::ConfirmationDialog>();
  manager->confirmationDialog = dialog;
  settings->settings.showConfirmationDialogWhenDroppingItem = true;
  ItemCollectionBase* window = nullptr;
  // True for the windows whose cells ask for an item. For those, a stack already in the cell gets
  // its maximum lowered further down.
  const bool cells = c.beside != DropBeside::Station && c.beside != DropBeside::Shop;
  switch (c.beside) {
    case DropBeside::Trade:
    // The hidden case opens the same window as the plain one. It is hidden later, after the drop
    // point has been taken.
    case DropBeside::TradeHidden: window = TradeCells(kDropMeat, c.asked); break;
    case DropBeside::TradeAskingOther: window = TradeCells(kDropBandage, c.asked); break;
    case DropBeside::Mechanism: window = MechanismCells(kDropMeat, c.asked); break;
    case DropBeside::Station: {
      window = Window("StationWindow", "Bonfire ItemsCollection", 3, {800, 100});
      auto* station = window->gameObject().AddComponent<Tessaro::Inventory::CraftingWindowLayout>();
      // The layout component must be told which collection is its grid, even though both sit on
      // the same object.
      station->mainItemsCollection = window;
      manager->craftingLayout = station;
      break;
    }
    case DropBeside::Shop:
      window = Window("ReputationShop", "Shop", 2, {800, 100});
      manager->reputationShop = window->gameObject().AddComponent<Tessaro::Inventory::ReputationUI>();
      break;
  }
  if (c.inventoryStack > 0) Put(grid, 0, kDropMeat, c.inventoryStack);
  if (c.windowStack > 0) {
    ItemPtr held = Put(window, 0, kDropMeat, c.windowStack);
    // The lowered maximum is what makes a partly filled cell take the right amount: with 2 held
    // and 3 asked there is room for one more, so 10 in the inventory become 9. A cell holding 2 of
    // 2 is full and refuses.
    if (cells) held->maxStackSize(static_cast<uint32_t>(c.asked));
  }
  Frames(2);
  const glm::vec2 from = c.from == Side::Inventory ? Centre(grid, 0) : Centre(window, 0);
  // A drop on the window aims at its cell 0. A drop on the inventory aims at slot 1 when it
  // started in slot 0 there, since dropping a slot on itself would show nothing, and at slot 0
  // when it came from the window.
  const glm::vec2 to =
      c.to == Side::Window ? Centre(window, 0) : Centre(grid, c.from == Side::Inventory ? 1 : 0);
  // Hidden after the two positions were computed, so the release lands where the cell used to be.
  // With the window gone that point counts as empty screen.
  if (c.beside == DropBeside::TradeHidden) {
    window->gameObject().GetComponent<Velkin::General::UI::UIWindow>()->Hide();
    Frames(2);
  }
  Drag(from, to);
  EXPECT_EQ(StackAt(grid, 0), c.inventoryAfter);
  EXPECT_EQ(StackAt(window, 0), c.windowAfter);
  EXPECT_EQ(StackAt(grid, 1), c.inventorySecondAfter);
  // This separates two kinds of refusal. Over a visible window that takes nothing the item goes
  // back without a question. Over the hidden one the dialog opens, and as nobody answers it the 10
  // stay in the inventory.
  EXPECT_EQ(dialog->isOpen(), c.beside == DropBeside::TradeHidden) << "only a drop off every window asks";
}

// Amounts are conserved in each row. Ten dragged onto an empty cell asking three become 7 and 3.
// Seven from the station onto eight top the stack up to 10 with 2 of them and leave 5 behind. An
// inventory stack of 4 moves whole to slot 1 beside the trade window or the shop.
INSTANTIATE_TEST_SUITE_P(Cases, ItemCollectionSlotDropRuleTest,
                         ::testing::ValuesIn(std::vector<DropCase>{
                             {"ten_onto_an_empty_cell_asking_three_move_three", DropBeside::Trade, 3, 10, 0,
                              Side::Inventory, Side::Window, 7, 3, 0},
                             {"onto_a_cell_holding_two_of_three_one_more_moves", DropBeside::Trade, 3, 10, 2,
                              Side::Inventory, Side::Window, 9, 3, 0},
                             {"a_cell_asking_for_another_item_takes_nothing", DropBeside::TradeAskingOther, 3,
                              10, 0, Side::Inventory, Side::Window, 10, 0, 0},
                             {"a_hidden_trade_window_takes_nothing", DropBeside::TradeHidden, 3, 10, 0,
                              Side::Inventory, Side::Window, 10, 0, 0},
                             {"beside_the_trade_window_the_inventory_still_moves", DropBeside::Trade, 3, 4, 0,
                              Side::Inventory, Side::Inventory, 0, 0, 4},
                             {"an_asked_mechanism_cell_takes_what_it_lacks", DropBeside::Mechanism, 2, 5, 0,
                              Side::Inventory, Side::Window, 3, 2, 0},
                             {"a_mechanism_cell_holding_what_it_asks_takes_no_more", DropBeside::Mechanism, 2,
                              1, 2, Side::Inventory, Side::Window, 1, 2, 0},
                             {"seven_from_the_station_grid_onto_eight_fill_the_stack_and_leave_five",
                              DropBeside::Station, 0, 8, 7, Side::Window, Side::Inventory, 10, 5, 0},
                             {"the_reputation_shop_takes_no_drag_from_the_inventory", DropBeside::Shop, 0, 4,
                              0, Side::Inventory, Side::Window, 4, 0, 0},
                             {"beside_the_reputation_shop_the_inventory_still_moves", DropBeside::Shop, 0, 4,
                              0, Side::Inventory, Side::Inventory, 0, 0, 4},
                         }),
                         vorlane::testing::CaseNames([](const DropCase& c) { return c.what; }));

TEST_F(ItemCollectionSlotDropTest, back_from_a_trade_cell_the_item_gets_its_maximum_again) {
  auto* cells = TradeCells(kDropMeat, 3);
  // Put returns the item it placed, and its maximum is cut to 3 as for a cell asking three.
  Put(cells, 0, kDropMeat, 3)->maxStackSize(3);
  Frames(2);
  Drag(Centre(cells, 0), Centre(grid, 1));
  ASSERT_EQ(StackAt(grid, 1), 3u);
  // Compared with the database's own entry, so the test holds whatever the normal maximum is. If
  // the cut survived the drag, the stack in the inventory could never grow beyond 3 again.
  EXPECT_EQ((*grid)[1]->item()->maxStackSize(), db->Item(kDropMeat)->maxStackSize());
}

TEST_F(ItemCollectionSlotDropTest, a_helmet_dragged_out_of_the_box_is_worn_at_once) {
  // The head place is free and the character window hidden, so the cap can be worn although its
  // place cannot be seen.
  auto* character = Character(false);
  auto* box = Box();
  Put(box, 0, ItemName::Clothes_BaseballCap);
  Frames(2);
  // The release is over inventory slot 2, yet the cap must end in the head place. Both the box and
  // slot 2 are checked to be empty, which rules out a copy left behind.
  Drag(Centre(box, 0), Centre(grid, 2));
  ASSERT_NE((*character)[0]->item(), nullptr);
  EXPECT_EQ((*character)[0]->item()->ID(), static_cast<uint32_t>(ItemName::Clothes_BaseballCap));
  EXPECT_EQ(StackAt(box, 0), 0u);
  EXPECT_EQ(StackAt(grid, 2), 0u);
  // The move counts as taking from the box and is reported once, with the amount and the result.
  EXPECT_EQ(analytics->reports, (std::vector<std::string>{"TakeStock|Baseball Cap|1|Ok"}));
}

TEST_F(ItemCollectionSlotDropTest, with_the_character_and_box_windows_open_one_release_moves_once) {
  // With both windows open, more than one of them could answer the same release. A whole stack
  // dropped on an empty slot reveals it, because a repeated move would bring it back to slot 0.
  Character(true);
  Box();
  Put(grid, 0, kDropMeat, 4);
  Frames(2);
  Drag(Centre(grid, 0), Centre(grid, 1));
  EXPECT_EQ(StackAt(grid, 0), 0u) << "a second drop would have swapped it back";
  EXPECT_EQ(StackAt(grid, 1), 4u);
}

// A drop on empty screen: into the world with only the inventory, asking first when the settings say.
struct WorldDropCase {
  std::string what;
  bool boxOpen, confirm, answerYes;
  uint32_t left;
  int dropped;
};

class ItemCollectionSlotWorldDropTest : public ItemCollectionSlotDropTest,
                                        public ::testing::WithParamInterface<WorldDropCase> {};

TEST_P(ItemCollectionSlotWorldDropTest, a_drop_off_the_windows_falls_into_the_world_only_beside_no_window) {
  const WorldDropCase& c = GetParam();
  if (c.boxOpen) Box();
  auto* dialog = engine.CreateObject("Dialog")->AddComponent<Dialogs::ConfirmationDialog>();
  manager->confirmationDialog = dialog;
  settings->settings.showConfirmationDialogWhenDroppingItem = c.confirm;
  Put(grid, 0, kDropMeat, 4);
  Frames(2);
  int dropped = 0;
  // Counting the event as well as the stack tells a real drop from an item that merely vanished.
  // The lambda holds the counter by reference, so the counter must outlive the connection;
  // declared first, it does.
  auto d = grid->OnDroppedItem.Connect([&](const auto&, uint32_t, engine::GameObject*) { ++dropped; });
  // The release point lies away from the inventory at (100, 100) and the box at (800, 400).
  Drag(Centre(grid, 0), {1700, 900});
  if (c.confirm && dialog->isOpen()) {
    if (c.answerYes) {
      dialog->Yes();
    } else {
      dialog->No();
    }
  }
  EXPECT_EQ(StackAt(grid, 0), c.left);
  EXPECT_EQ(dropped, c.dropped);
}

// A confirmed drop and an unasked one end alike, with 0 left and one event. Declining keeps all 4
// and announces nothing. With the box open the item also stays, even though no confirmation is
// set.
INSTANTIATE_TEST_SUITE_P(Cases, ItemCollectionSlotWorldDropTest,
                         ::testing::ValuesIn(std::vector<WorldDropCase>{
                             {"without_confirmation_it_drops", false, false, false, 0, 1},
                             {"confirmed_it_drops", false, true, true, 0, 1},
                             {"declined_it_stays", false, true, false, 4, 0},
                             {"beside_the_box_nothing_happens", true, false, false, 4, 0},
                         }),
                         vorlane::testing::CaseNames([](const WorldDropCase& c) { return c.what; }));

// Calls the drag utility directly instead of sending input, because the event system's own drag
// would not start a second one midway. The utility holds one drag for all slots, not one for each
// slot.
TEST_F(ItemCollectionSlotDropTest, a_second_drag_while_one_runs_is_refused_with_a_warning) {
  Put(grid, 0, kDropMeat, 4);
  Put(grid, 1, kDropBandage, 2);
  Frames(2);
  engine::PointerEventData press;
  press.position = Centre(grid, 0);
  auto* first = SlotOf(grid, 0);
  auto* second = SlotOf(grid, 1);
  ASSERT_NE(UI::InventoryUIDragUtility::OnBeginDrag(*first, press), nullptr);
  EXPECT_TRUE(UI::InventoryUIDragUtility::isDraggingItem());
  // The refusal is a null result and leaves the first drag running, which is why the following
  // OnEndDrag still has something to return.
  EXPECT_EQ(UI::InventoryUIDragUtility::OnBeginDrag(*second, press), nullptr);
  ASSERT_NE(UI::InventoryUIDragUtility::OnEndDrag(&press), nullptr);
  EXPECT_FALSE(UI::InventoryUIDragUtility::isDraggingItem());
  // Ending twice is harmless: with no drag running the call answers null.
  EXPECT_EQ(UI::InventoryUIDragUtility::OnEndDrag(&press), nullptr);
}

TEST_F(ItemCollectionSlotDropTest, hiding_the_dragged_slot_ends_its_drag) {
  Put(grid, 0, kDropMeat, 4);
  Frames(2);
  engine::PointerEventData press;
  press.position = Centre(grid, 0);
  ASSERT_NE(UI::InventoryUIDragUtility::OnBeginDrag(*SlotOf(grid, 0), press), nullptr);
  // No OnEndDrag follows. Deactivating the slot has to clear the shared drag state itself;
  // otherwise isDraggingItem would stay true and later drags would be refused.
  SlotOf(grid, 0)->gameObject().SetActive(false);
  EXPECT_FALSE(UI::InventoryUIDragUtility::isDraggingItem());
}

TEST_F(ItemCollectionSlotDropTest, borders_light_where_the_dragged_item_could_go_and_end_with_their_slot) {
  auto* character = Character(true);
  std::vector<Tessaro::Inventory::DraggingBorder*> borders;
  // The three slots cover the cases: a head place that fits the cap, a boots place that does not,
  // and an empty inventory slot that accepts it. The order fixes the indices used below.
  for (auto* slotObject : {&SlotOf(character, 0)->gameObject(), &SlotOf(character, 1)->gameObject(),
                           &SlotOf(grid, 5)->gameObject()}) {
    auto* border = slotObject->AddComponent<Tessaro::Inventory::DraggingBorder>();
    // The border image is a child of its slot, so removing the slot's object takes the image with
    // it.
    border->border = engine.CreateObject("Border", slotObject)->AddComponent<engine::Image>();
    borders.push_back(border);
  }
  Put(grid, 0, ItemName::Clothes_BaseballCap);
  Frames(2);
  engine::PointerEventData press;
  press.position = Centre(grid, 0);
  ASSERT_NE(UI::InventoryUIDragUtility::OnBeginDrag(*SlotOf(grid, 0), press), nullptr);
  EXPECT_TRUE(borders[0]->border->Enabled()) << "the head place takes a cap";
  EXPECT_FALSE(borders[1]->border->Enabled()) << "the boots place does not";
  EXPECT_TRUE(borders[2]->border->Enabled()) << "the inventory takes anything";
  // Ending the drag has to switch the lit borders off again, or a highlight would stay on the
  // screen with nothing being dragged.
  UI::InventoryUIDragUtility::OnEndDrag(&press);
  EXPECT_FALSE(borders[0]->border->Enabled());
  // Removes the slot whose border was lit a moment ago, and lets a frame pass. The drag that
  // follows notifies the borders again and must not reach the one that is gone.
  engine::Remove(&borders[2]->gameObject());
  Frames(1);
  ASSERT_NE(UI::InventoryUIDragUtility::OnBeginDrag(*SlotOf(grid, 0), press), nullptr);
  UI::InventoryUIDragUtility::OnEndDrag(&press);
}

// A bag dragged from a quick slot onto the worn one: a smaller bag replaces it only when the
// inventory has more empty slots than the worn bag adds beyond it (8 for 4: five or more).
struct BagSwapCase {
  std::string what;
  // Free slots counted with the worn bag's extra slots included, at the moment of the drag.
  uint32_t emptySlots;
  bool swapped;
};

class ItemCollectionSlotBagSwapTest : public ItemCollectionSlotDropTest,
                                      public ::testing::WithParamInterface<BagSwapCase> {
 protected:
  // Makes a bag in code, with a name such as "Bag8" for eight slots. Its equipment type is looked
  // up by name in the database; if none were called "Bag" the type would stay unset and the bag
  // would match no place.
  std::shared_ptr<EquippableInventoryItem> Bag(uint32_t id, uint32_t slots) {
    auto bag = std::make_shared<EquippableInventoryItem>();
    bag->_id = id;
    bag->_name = "Bag" + std::to_string(slots);
    bag->extendBySlots = slots;
    for (const auto& type : db->equipmentTypes) {
      if (type->name == "Bag") bag->_equipmentType = type;
    }
    return bag;
  }
};

TEST_P(ItemCollectionSlotBagSwapTest, a_smaller_bag_from_a_quick_slot_replaces_the_worn_one_only_with_room) {
  const BagSwapCase& c = GetParam();
  // Built by hand because the fixture's Character helper offers head and boots places, and this
  // test needs a single place for bags.
  auto* character = Window<CharacterUI>("CharacterWindow", "Character", 1, {1300, 100});
  character->character(player);
  character->ignoreItemLayoutSizes = true;
  EquippableSlot place;
  for (const auto& type : db->equipmentTypes) {
    // The place accepts the same database types that the Bag helper assigns, so both sides refer
    // to the same type objects.
    if (type->name == "Bag") place._equipmentTypes.push_back(type);
  }
  character->AddEquippableSlot(place);
  // Links the player to this window before the bag is used below, since using it has to find the
  // place where it can be worn.
  player->_characterUI = character;
  auto* quick =
      Window<ItemCollectionBase, ItemCollectionSlotUIKeyTrigger>("QuickSlots", "Quick", 1, {800, 400});
  auto worn = Bag(1, 8);
  // The bag goes into the inventory first and is then used, which wears it and frees slot 5 again.
  // A negative result from Use would mean failure.
  ASSERT_TRUE(grid->SetItem(5, worn, true));
  ASSERT_GE(worn->Use(), 0);
  ASSERT_EQ((*character)[0]->item(), worn);
  // Runs after the bag is worn, so collectionSize already includes its slots. Single pieces of
  // meat fill the slots from the front until exactly emptySlots remain free at the end.
  for (uint32_t i = 0; i < grid->collectionSize() - c.emptySlots; ++i) Put(grid, i, kDropMeat, 1);
  auto smaller = Bag(0, 4);
  ASSERT_TRUE(quick->SetItem(0, smaller, true));
  Frames(2);
  Drag(Centre(quick, 0), Centre(character, 0));
  // Compares the item objects themselves: when the swap is refused, the place must still hold the
  // very bag that was worn before.
  EXPECT_EQ((*character)[0]->item(), c.swapped ? smaller : worn);
}

// The two rows sit on either side of the limit. Going from eight extra slots to four costs 8 - 4 =
// 4 slots. Five empty ones are more than that and allow the swap, while exactly four are not
// enough.
INSTANTIATE_TEST_SUITE_P(Cases, ItemCollectionSlotBagSwapTest,
                         ::testing::ValuesIn(std::vector<BagSwapCase>{
                             {"five_empty_slots_let_the_four_slot_bag_replace_the_eight", 5, true},
                             {"four_empty_slots_keep_the_eight_slot_bag_worn", 4, false},
                         }),
                         vorlane::testing::CaseNames([](const BagSwapCase& c) { return c.what; }));

}  // namespace
