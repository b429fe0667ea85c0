// A row of the loot list picked up: it disappears and the selection moves to the row below.
#include <gtest/gtest.h>

#include "crafting/slots/ItemCollectionSlotLoot.h"
#include "crafting/slots/SlotScene.h"

namespace {

class ItemCollectionSlotLootTest : public vorlane::testing::SlotScene {};

TEST_F(ItemCollectionSlotLootTest, a_picked_row_disappears_and_the_selection_moves_below_it) {
  using Tessaro::Inventory::ItemCollectionSlotLoot;
  Inventory(4);
  auto* loot =
      Window<Velkin::Pallimor::ItemCollectionBase, ItemCollectionSlotLoot>("Loot", "Loot", 3, {800, 100}, 1);
  Put(loot, 0, ItemName::Food_Meat, 2);
  Put(loot, 1, ItemName::Heal_Bandage, 1);
  Put(loot, 2, ItemName::Food_Meat, 1);
  Frames(2);
  // The pointer is taken before the pickup and read again at the end: picking the row deactivates
  // its object, which is still there to be compared with the selection.
  auto* picked = SlotOf<ItemCollectionSlotLoot>(loot, 1);
  ASSERT_TRUE(picked->PickupItem());
  EXPECT_FALSE(picked->gameObject().ActiveSelf());
  EXPECT_EQ(StackAt(loot, 1), 0u);
  EXPECT_EQ(Events().CurrentSelectedGameObject(), &SlotOf<ItemCollectionSlotLoot>(loot, 2)->gameObject());
  ASSERT_TRUE(SlotOf<ItemCollectionSlotLoot>(loot, 2)->PickupItem());
  // Row 2 is the last of the three, so no row lies below it. The selection goes up to row 1, the
  // very slot emptied by the first pickup.
  EXPECT_EQ(Events().CurrentSelectedGameObject(), &picked->gameObject()) << "at the end, the row above";
}

}  // namespace
