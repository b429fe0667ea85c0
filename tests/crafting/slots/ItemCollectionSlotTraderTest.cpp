// A trade cell reads what it holds out of what it asks for.
#include <gtest/gtest.h>

#include "crafting/slots/ItemCollectionSlotTrader.h"
#include "crafting/slots/SlotScene.h"

namespace {

// Two trade cells that both ask for five are painted, one holding three pieces of meat and one
// empty, and their amount texts are compared.
class ItemCollectionSlotTraderTest : public vorlane::testing::SlotScene {};

TEST_F(ItemCollectionSlotTraderTest, a_cell_asking_for_five_reads_three_of_five_and_empty_zero_of_five) {
  using Tessaro::Inventory::ItemCollectionSlotTrader;
  auto* cells = Window<Velkin::Pallimor::ItemCollectionBase, ItemCollectionSlotTrader>("Trade", "TradeCells",
                                                                                       2, {800, 100});
  for (uint32_t i = 0; i < 2; ++i) SlotOf<ItemCollectionSlotTrader>(cells, i)->amountInfo = "5";
  Put(cells, 0, ItemName::Food_Meat, 3);
  // Cell 1 receives no item, so it is repainted by hand to pick up the amountInfo assigned after
  // the window was built.
  cells->RepaintSlot(1);
  EXPECT_EQ(SlotOf<ItemCollectionSlotTrader>(cells, 0)->amountText->text, "3/5");
  EXPECT_EQ(SlotOf<ItemCollectionSlotTrader>(cells, 1)->amountText->text, "0/5");
  EXPECT_TRUE(SlotOf<ItemCollectionSlotTrader>(cells, 1)->amountText->gameObject().ActiveSelf());
}

}  // namespace
