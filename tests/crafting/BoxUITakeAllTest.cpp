// Take all in the box window: equippables into free matching equipment places, the rest into
// the inventory as far as it goes, each item reported; the boot's take-all tutorial; an emptied
// loot window hides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafting/BoxUI.h"
#include "crafting/slots/ItemCollectionSlotUIBox.h"
#include "crafting/slots/SlotScene.h"
#include "inventory/collections/CharacterUI.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"

namespace {

using Velkin::Pallimor::BoxUI;
using Velkin::Pallimor::CharacterUI;
using Velkin::Pallimor::InventoryUI;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemCollectionSlotUIBox;

class BoxUITakeAllTest : public vorlane::testing::SlotScene {
 protected:
  BoxUITakeAllTest() {
    // One place in the inventory is what makes the leftovers in these tests: the first item that
    // is not worn fills it, and a later one fits only by stacking on it.
    grid = Inventory(1);
    character = CharacterWindow({"Boots"});
    box = Window<BoxUI, ItemCollectionSlotUIBox>("BoxWindow", "Box", 4, {800, 400});
    manager->box = &box->gameObject();
    arrow = engine.CreateObject("ArrowTakeAll", engine.CreateObject("TakeAllButton", &box->gameObject()));
    // The arrow starts off, so finding it active later proves that opening the window switched it
    // on.
    arrow->SetActive(false);
    takeAllHeard = platform::Current().Events().StartListening("TakeAllFromCarEvent", [this] { ++heard; });
  }
  // Compares the item ID only, so the stack size is not checked; an empty place gives false.
  bool Holds(ItemCollectionBase* c, uint32_t i, ItemName name) {
    const auto& held = (*c)[i]->item();
    return held && held->ID() == static_cast<uint32_t>(name);
  }
  // The window shows at its first frame without a word (it is not hidden on start); hidden and
  // shown again, it is heard.
  void Reopen() {
    Frames(1);
    box->window()->Hide();
    Frames(1);
    box->window()->Show();
    Frames(1);
  }

  InventoryUI* grid = nullptr;
  CharacterUI* character = nullptr;
  BoxUI* box = nullptr;
  engine::GameObject* arrow = nullptr;
  int heard = 0;
  // The listener writes to heard through this. Declared after the counter, the subscription is
  // destroyed before it.
  platform::Subscription takeAllHeard;
};

TEST_F(BoxUITakeAllTest, a_full_inventory_leaves_what_does_not_fit_and_an_equippable_is_worn) {
  Put(box, 0, ItemName::Food_Meat, 3);
  Put(box, 1, ItemName::Clothes_SpecialForcesBoots);
  Put(box, 2, ItemName::Food_Water);
  Frames(2);
  box->TakeAll();
  EXPECT_TRUE(Holds(grid, 0, ItemName::Food_Meat));
  EXPECT_TRUE(Holds(character, 0, ItemName::Clothes_SpecialForcesBoots));
  EXPECT_FALSE((*box)[0]->item());
  EXPECT_FALSE((*box)[1]->item());
  EXPECT_TRUE(Holds(box, 2, ItemName::Food_Water)) << "no room left";
  // One report comes for each item in box order, the refused water included, with the stack's
  // amount and the outcome.
  EXPECT_EQ(analytics->reports,
            (std::vector<std::string>{"TakeStock|Meat|3|Ok", "TakeStock|Special Forces Boots|1|Ok",
                                      "TakeStock|Water|1|Inventory is full"}));
}

TEST_F(BoxUITakeAllTest, the_first_take_all_from_the_boot_ends_its_tutorial_once) {
  // The name has to be set before Reopen, because the arrow is decided when the window is shown.
  box->uniqueName = BoxUI::kCarBox;
  Put(box, 0, ItemName::Food_Meat);
  Reopen();
  EXPECT_TRUE(arrow->ActiveSelf()) << "the arrow points at take all";
  box->TakeAll();
  // The stored 1 marks the hint as done, which is why the second opening below shows no arrow and
  // raises no event.
  EXPECT_EQ(GP_PlayerPrefs::GetInt(BoxUI::kTakeAllHint), 1);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(arrow->ActiveSelf());
  Reopen();
  // The single meat has already gone to the inventory, so this call runs on an empty box.
  box->TakeAll();
  EXPECT_FALSE(arrow->ActiveSelf()) << "later openings show no arrows";
  EXPECT_EQ(heard, 1);
}

TEST_F(BoxUITakeAllTest, other_boxes_show_no_take_all_arrow) {
  box->uniqueName = "crate_1";
  Put(box, 0, ItemName::Food_Meat);
  Reopen();
  EXPECT_FALSE(arrow->ActiveSelf());
  box->TakeAll();
  EXPECT_EQ(heard, 0);
}

TEST_F(BoxUITakeAllTest, an_emptied_loot_window_hides_and_one_with_leftovers_stays) {
  box->isLoot = true;
  Put(box, 0, ItemName::Food_Meat);
  Put(box, 1, ItemName::Food_Water);
  Reopen();
  box->TakeAll();
  EXPECT_TRUE(box->window()->isVisible()) << "the water did not fit";
  // Clears the water straight from its place. The meat put there next can stack on the meat
  // already filling the inventory's one place, so this time nothing is left over and the window
  // hides.
  box->SetItem(1, nullptr, true);
  Put(box, 1, ItemName::Food_Meat);
  box->TakeAll();
  EXPECT_FALSE(box->window()->isVisible());
}

}  // namespace
