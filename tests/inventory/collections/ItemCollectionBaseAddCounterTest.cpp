#include <gtest/gtest.h>

#include "inventory/collections/ItemCollectionBaseAddCounter.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using Velkin::Pallimor::ItemAmountRow;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemCollectionBaseAddCounter;

class ItemCollectionBaseAddCounterTest : public vorlane::testing::InventoryTestScene {
 protected:
  // The shadow slots of an entry as text: "." free, "#" blocked, else "<id>x<amount>".
  static std::vector<std::string> Shadow(const ItemCollectionBaseAddCounter::CollectionPriority& entry) {
    std::vector<std::string> cells;
    for (const auto& t : entry.collection) {
      if (t.itemID) {
        cells.push_back(std::to_string(*t.itemID) + "x" + std::to_string(t.amount));
      } else {
        cells.push_back(t.blockedBy ? "#" : ".");
      }
    }
    return cells;
  }
  static std::vector<uint32_t> Stacks(const ItemCollectionBase* c) {
    std::vector<uint32_t> stacks;
    for (uint32_t i = 0; i < c->collectionSize(); ++i) {
      stacks.push_back((*c)[i]->item() ? (*c)[i]->item()->currentStackSize() : 0);
    }
    return stacks;
  }
  ItemCollectionBaseAddCounter planner;
};

TEST_F(ItemCollectionBaseAddCounterTest, a_multi_cell_item_blocks_the_cells_it_covers) {
  auto* c = MakeCollection("Inventory", 6, 3);
  ASSERT_TRUE(c->SetItem(0, Item(ItemName::Weapons_Shovel)));  // 2 x 2
  planner.LoadFrom(std::vector<ItemCollectionBase*>{c});
  auto& entry = *planner.FindLookup(c);
  EXPECT_EQ(Shadow(entry), (std::vector<std::string>{"8x1", "#", ".", "#", "#", "."}));
  EXPECT_EQ(planner.GetEmptySlotCount(), 2u);  // slots 2 and 5

  auto small = Item(ItemName::Resources_Rope);
  auto big = Item(ItemName::Weapons_Shovel);
  std::vector<uint32_t> smallFits, bigFits;
  for (uint32_t slot = 0; slot < 6; ++slot) {
    if (slot != 0 && planner.CanSetItem(slot, small.get(), entry)) smallFits.push_back(slot);
    if (planner.CanSetItem(slot, big.get(), entry)) bigFits.push_back(slot);
  }
  EXPECT_EQ(smallFits, (std::vector<uint32_t>{2, 5}));
  EXPECT_TRUE(bigFits.empty());
  EXPECT_FALSE(planner.CanSetItem(2, big.get(), entry));  // would leave the grid on the right
  EXPECT_FALSE(planner.CanSetItem(3, big.get(), entry));  // would leave it at the bottom
}

TEST_F(ItemCollectionBaseAddCounterTest, counts_the_room_left_and_stops_once_the_asked_amount_fits) {
  auto* c = MakeCollection("Inventory", 3);
  c->canStackItemsInCollection = false;
  c->AddItem(Item(ItemName::Food_Water, 7));
  c->AddItem(Item(ItemName::Resources_Rope, 1));
  planner.LoadFrom(std::vector<ItemCollectionBase*>{c});
  auto& entry = *planner.FindLookup(c);
  const auto before = Shadow(entry);
  auto water = Item(ItemName::Food_Water, 1);
  EXPECT_EQ(planner.CanAddItemCount(entry, *water, 20), 13u);
  EXPECT_EQ(planner.CanAddItemCount(entry, *water, 2), 3u);
  EXPECT_EQ(Shadow(entry), before);

  c->restrictByWeight = true;
  c->restrictMaxWeight = 12.5f;  // water weighs 1, the rope nothing: 5 more fit
  EXPECT_EQ(planner.CanAddItemCount(entry, *water, 20), 5u);
}

TEST_F(ItemCollectionBaseAddCounterTest, prefers_the_highest_priority_and_the_earlier_one_on_a_tie) {
  auto* first = MakeCollection("Pockets", 2);
  auto* second = MakeCollection("Backpack", 2);
  auto rope = Item(ItemName::Resources_Rope);
  planner.LoadFrom({{first, 50}, {second, 60}});
  EXPECT_EQ(planner.GetBestCollectionForItem(*rope)->collectionRef.Get(), second);
  planner.LoadFrom({{first, 50}, {second, 50}});
  EXPECT_EQ(planner.GetBestCollectionForItem(*rope)->collectionRef.Get(), first);
  first->canPutItemsInCollection = false;
  EXPECT_EQ(planner.GetBestCollectionForItem(*rope)->collectionRef.Get(), second);
}

TEST_F(ItemCollectionBaseAddCounterTest, plans_rows_until_the_room_runs_out_and_answers_the_rest) {
  auto* c = MakeCollection("Inventory", 2);
  c->AddItem(Item(ItemName::Food_Water, 8));
  planner.LoadFrom(std::vector<ItemCollectionBase*>{c});
  const auto& water = db->Item(ItemName::Food_Water);
  auto left = planner.TryAdd(std::vector<ItemAmountRow>{{water, 10}, {water, 10}, {water, 5}});
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].amount, 10u);
  EXPECT_EQ(left[1].amount, 5u);
  EXPECT_EQ(Shadow(*planner.FindLookup(c)), (std::vector<std::string>{"5x10", "5x10"}));
  EXPECT_EQ(Stacks(c), (std::vector<uint32_t>{8, 0}));  // nothing real moved
}

TEST_F(ItemCollectionBaseAddCounterTest, splits_oversized_rows_and_places_a_fitting_plan_in_full) {
  auto* a = MakeCollection("Pockets", 2);
  auto* b = MakeCollection("Backpack", 2);
  planner.LoadFrom({{a, 50}, {b, 40}});
  const auto& water = db->Item(ItemName::Food_Water);
  const auto& rope = db->Item(ItemName::Resources_Rope);
  EXPECT_TRUE(planner.TryAdd(std::vector<ItemAmountRow>{{water, 25}, {rope, 3}}).empty());
  EXPECT_EQ(Shadow(*planner.FindLookup(a)), (std::vector<std::string>{"5x10", "5x10"}));
  EXPECT_EQ(Shadow(*planner.FindLookup(b)), (std::vector<std::string>{"5x5", "28x3"}));
}

TEST_F(ItemCollectionBaseAddCounterTest, takes_rows_away_from_the_smallest_stacks_first) {
  auto* c = MakeCollection("Inventory", 3);
  c->canStackItemsInCollection = false;
  for (uint32_t stack : {10u, 5u, 3u}) c->AddItem(Item(ItemName::Food_Water, stack));
  planner.LoadFrom(std::vector<ItemCollectionBase*>{c});
  const auto& water = db->Item(ItemName::Food_Water);
  EXPECT_TRUE(planner.TryRemoveItems(std::vector<ItemAmountRow>{{water, 12}}));
  EXPECT_EQ(Shadow(*planner.FindLookup(c)), (std::vector<std::string>{"5x6", ".", "."}));
  EXPECT_FALSE(planner.TryRemoveItems(std::vector<ItemAmountRow>{{water, 7}}));
}

TEST_F(ItemCollectionBaseAddCounterTest, a_collection_asks_its_own_planner_from_its_real_slots) {
  auto* c = MakeCollection("Inventory", 2);
  const ItemCollectionBase::Items items{Item(ItemName::Food_Water, 10), Item(ItemName::Food_Water, 10)};
  EXPECT_TRUE(c->CanAddItems(items));
  EXPECT_TRUE(c->CanAddItems(items));  // asking twice: the plan of the first answer is gone
  c->AddItem(Item(ItemName::Resources_Rope));
  EXPECT_FALSE(c->CanAddItems(items));
  EXPECT_EQ(c->GetEmptySlotsCount(), 1u);
  EXPECT_EQ(c->FindFirstEmptySlot(), 1u);
}

}  // namespace
