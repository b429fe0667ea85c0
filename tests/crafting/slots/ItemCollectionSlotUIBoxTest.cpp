// Tapping an item in a container: boots are worn when their place is free, else they go to the
// inventory, or stay with "Inventory is full" reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafting/BoxUI.h"
#include "crafting/slots/ItemCollectionSlotUIBox.h"
#include "crafting/slots/SlotScene.h"
#include "inventory/collections/CharacterUI.h"
#include "support/CaseName.h"

namespace {

using Velkin::Pallimor::BoxUI;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemCollectionSlotUIBox;

// Runs one use of a pair of boots lying in a box through three starting states and checks where
// the boots end up. Each case says what already occupies the boots place and the inventory, then
// which of the three collections holds the boots afterwards. The test builds the windows, fills
// them from the case, triggers the use on the box's slot and reads all three collections and the
// analytics reports.
struct BoxUseCase {
  std::string what;
  bool bootsWorn, inventoryFull;
  bool wornAfter, inInventory, inBox;
  std::string report;
};

class ItemCollectionSlotUIBoxTest : public vorlane::testing::SlotScene,
                                    public ::testing::WithParamInterface<BoxUseCase> {};

TEST_P(ItemCollectionSlotUIBoxTest, using_boots_in_a_box_wears_them_or_takes_them) {
  const BoxUseCase& c = GetParam();
  // A single inventory slot lets one piece of meat stand for a full inventory.
  auto* grid = Inventory(1);
  auto* character = CharacterWindow({"Boots"});
  auto* box = Window<BoxUI, ItemCollectionSlotUIBox>("BoxWindow", "Box", 2, {800, 400});
  manager->box = &box->gameObject();
  if (c.bootsWorn) Put(character, 0, ItemName::Clothes_MilitaryBoots);
  if (c.inventoryFull) Put(grid, 0, ItemName::Food_Meat);
  Put(box, 0, ItemName::Clothes_SpecialForcesBoots);
  Frames(2);
  SlotOf<ItemCollectionSlotUIBox>(box, 0)->TriggerUse();
  auto holds = [](ItemCollectionBase* c, uint32_t i) {
    // Only the boots from the box count: the pair worn beforehand is a different item, so an
    // occupied boots place still reads as false here.
    const auto& held = (*c)[i]->item();
    return held && held->ID() == static_cast<uint32_t>(ItemName::Clothes_SpecialForcesBoots);
  };
  EXPECT_EQ(holds(character, 0), c.wornAfter);
  EXPECT_EQ(holds(grid, 0), c.inInventory);
  EXPECT_EQ(holds(box, 0), c.inBox);
  // Comparing the whole list also catches a second report or a missing one.
  EXPECT_EQ(analytics->reports, (std::vector<std::string>{c.report}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemCollectionSlotUIBoxTest,
                         ::testing::ValuesIn(std::vector<BoxUseCase>{
                             {"free_boots_place_wears_them", false, false, true, false, false,
                              "TakeStock|Special Forces Boots|1|Ok"},
                             {"worn_boots_send_them_to_the_inventory", true, false, false, true, false,
                              "TakeStock|Special Forces Boots|1|Ok"},
                             {"a_full_inventory_leaves_them_in_the_box", true, true, false, false, true,
                              "TakeStock|Special Forces Boots|1|Inventory is full"},
                         }),
                         vorlane::testing::CaseNames([](const BoxUseCase& c) { return c.what; }));

}  // namespace
