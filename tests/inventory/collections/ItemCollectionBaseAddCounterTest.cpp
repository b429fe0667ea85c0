/*
 * Tests a planner that copies collections into shadow slots and works out there what could be
 * added or removed, without touching the real slots. LoadFrom comes first and fills one entry per
 * listed collection; later plans build on the shadow slots that earlier plans left behind until
 * the next load. The first tests check single answers on small collections with known numbers. The
 * second part makes random changes to real collections and compares a planner that is loaded again
 * and again with a newly made one, which catches stale slots and indexes.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "inventory/collections/ItemCollectionBaseAddCounter.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/VelkinLogger.h"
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
      // The item is tested first, so "#" appears only on cells that are covered by an item
      // standing in another slot.
      if (t.itemID) {
        cells.push_back(std::to_string(*t.itemID) + "x" + std::to_string(t.amount));
      } else {
        cells.push_back(t.blockedBy ? "#" : ".");
      }
    }
    return cells;
  }
  // Reads the real slots, with 0 for an empty one, to show beside Shadow that a plan moved
  // nothing.
  static std::vector<uint32_t> Stacks(const ItemCollectionBase* c) {
    std::vector<uint32_t> stacks;
    for (uint32_t i = 0; i < c->collectionSize(); ++i) {
      stacks.push_back((*c)[i]->item() ? (*c)[i]->item()->currentStackSize() : 0);
    }
    return stacks;
  }
  ItemCollectionBaseAddCounter planner;
};

// Six slots in 3 columns form the rows 0 1 2 and 3 4 5. The 2 x 2 shovel in slot 0 covers 0, 1, 3
// and 4; only slot 0 carries its id, the other three are blocked, and 2 and 5 stay free.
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
  // The free cells 2 and 5 form a single column, too narrow for a second shovel.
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
  // Water stacks to 10, so 3 more fit on the stack of 7 and 10 in the empty slot, together 13.
  EXPECT_EQ(planner.CanAddItemCount(entry, *water, 20), 13u);
  // Counting stops at the first slot that covers the request. The stack of 7 already has room for
  // 3, so the answer is 3 and may be more than was asked for.
  EXPECT_EQ(planner.CanAddItemCount(entry, *water, 2), 3u);
  EXPECT_EQ(Shadow(entry), before);

  c->restrictByWeight = true;
  // The limit is set after loading and still counts, so the planner reads it from the collection
  // itself. 12.5 - 7 leaves 5.5, which is 5 whole pieces.
  c->restrictMaxWeight = 12.5f;  // water weighs 1, the rope nothing: 5 more fit
  EXPECT_EQ(planner.CanAddItemCount(entry, *water, 20), 5u);
}

// At 50 against 60 the second collection wins; at 50 each, the one listed first does.
TEST_F(ItemCollectionBaseAddCounterTest, prefers_the_highest_priority_and_the_earlier_one_on_a_tie) {
  auto* first = MakeCollection("Pockets", 2);
  auto* second = MakeCollection("Backpack", 2);
  auto rope = Item(ItemName::Resources_Rope);
  planner.LoadFrom({{first, 50}, {second, 60}});
  EXPECT_EQ(planner.GetBestCollectionForItem(*rope)->collectionRef.Get(), second);
  planner.LoadFrom({{first, 50}, {second, 50}});
  EXPECT_EQ(planner.GetBestCollectionForItem(*rope)->collectionRef.Get(), first);
  // There is no new load after this change, so the permission too must be read from the collection
  // at the time of asking.
  first->canPutItemsInCollection = false;
  EXPECT_EQ(planner.GetBestCollectionForItem(*rope)->collectionRef.Get(), second);
}

TEST_F(ItemCollectionBaseAddCounterTest, plans_rows_until_the_room_runs_out_and_answers_the_rest) {
  auto* c = MakeCollection("Inventory", 2);
  c->AddItem(Item(ItemName::Food_Water, 8));
  planner.LoadFrom(std::vector<ItemCollectionBase*>{c});
  const auto& water = db->Item(ItemName::Food_Water);
  // The first row puts 2 on the stack of 8 and 8 in the empty slot. Only 2 of the second row still
  // fit; they fill the shadow slots to 10 and 10, but the row is answered with its whole 10, and
  // the third row comes back untouched.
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
  // 25 water is more than a stack, so it is split into 10, 10 and 5. The first two fill the
  // preferred collection, the 5 moves on to the other one, and the rope takes the last slot there.
  EXPECT_TRUE(planner.TryAdd(std::vector<ItemAmountRow>{{water, 25}, {rope, 3}}).empty());
  EXPECT_EQ(Shadow(*planner.FindLookup(a)), (std::vector<std::string>{"5x10", "5x10"}));
  EXPECT_EQ(Shadow(*planner.FindLookup(b)), (std::vector<std::string>{"5x5", "28x3"}));
}

TEST_F(ItemCollectionBaseAddCounterTest, takes_rows_away_from_the_smallest_stacks_first) {
  auto* c = MakeCollection("Inventory", 3);
  // Without this the second and third stacks could merge while being added, and the test would
  // lose its three sizes.
  c->canStackItemsInCollection = false;
  for (uint32_t stack : {10u, 5u, 3u}) c->AddItem(Item(ItemName::Food_Water, stack));
  planner.LoadFrom(std::vector<ItemCollectionBase*>{c});
  const auto& water = db->Item(ItemName::Food_Water);
  // The 12 are taken as 3, then 5, then 4 of the stack of 10, which leaves 6. Small stacks go
  // first so that slots become free.
  EXPECT_TRUE(planner.TryRemoveItems(std::vector<ItemAmountRow>{{water, 12}}));
  EXPECT_EQ(Shadow(*planner.FindLookup(c)), (std::vector<std::string>{"5x6", ".", "."}));
  // Only the 6 from the plan before are left in the shadow slots, so 7 cannot be taken, although
  // the real collection still holds 18.
  EXPECT_FALSE(planner.TryRemoveItems(std::vector<ItemAmountRow>{{water, 7}}));
}

TEST_F(ItemCollectionBaseAddCounterTest, a_collection_asks_its_own_planner_from_its_real_slots) {
  auto* c = MakeCollection("Inventory", 2);
  const ItemCollectionBase::Items items{Item(ItemName::Food_Water, 10), Item(ItemName::Food_Water, 10)};
  // Two stacks of 10 fill both slots exactly, so the single rope added below is enough to turn the
  // answer.
  EXPECT_TRUE(c->CanAddItems(items));
  EXPECT_TRUE(c->CanAddItems(items));  // asking twice: the plan of the first answer is gone
  c->AddItem(Item(ItemName::Resources_Rope));
  EXPECT_FALSE(c->CanAddItems(items));
  EXPECT_EQ(c->GetEmptySlotsCount(), 1u);
  EXPECT_EQ(c->FindFirstEmptySlot(), 1u);
}

}  // namespace

namespace {

using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemAmountRow;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemCollectionBaseAddCounter;
using Velkin::Pallimor::ItemCollectionPriority;
using Velkin::Pallimor::SlotIdIndex;
using Entry = ItemCollectionBaseAddCounter::CollectionPriority;
using List = std::vector<ItemCollectionPriority<ItemCollectionBase*>>;

// Random changes to four collections (stacking and single items, items covering 1 x 2 and
// 2 x 2 cells, a weight limit, one collection ignoring layouts), through every way slots change:
// adds, removes, swaps, merges, unstacking, sorting, resizing, new column counts, stack sizes
// set on held items and items set straight into slots. After each change a planner kept from
// the start is loaded again and must hold what a new planner reading every slot holds, and both
// must answer and plan alike.
class ItemCollectionBaseAddCounterRandomTest : public vorlane::testing::InventoryTestScene,
                                               public ::testing::WithParamInterface<uint32_t> {
 protected:
  // Makes the four collections and registers them with the manager, so changes made through the
  // manager reach them too. A and C share priority 50 on purpose of a tie, and AnyList uses the
  // same numbers.
  ItemCollectionBaseAddCounterRandomTest() {
    // Only warnings and above are logged, which keeps the many steps of a run from flooding the
    // output.
    Velkin::General::VelkinLogger::minimaLog(Velkin::General::LogType::Warning);
    collections = {MakeCollection("A", 12, 4), MakeCollection("B", 9, 3), MakeCollection("C", 20, 6),
                   MakeCollection("D", 6, 6)};
    collections[1]->restrictByWeight = true;
    collections[1]->restrictMaxWeight = 14;
    collections[3]->ignoreItemLayoutSizes = true;
    const int32_t priorities[] = {50, 60, 50, 40};
    for (size_t i = 0; i < collections.size(); ++i)
      InventoryManager::AddInventoryCollection(collections[i], priorities[i]);
  }

  // Answers a number from 0 to bound - 1. A bound of 0 answers 0, since bound - 1 would wrap round
  // to the largest value; callers that need an existing slot check the size themselves.
  uint32_t Below(uint32_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<uint32_t>(0, bound - 1)(random);
  }
  ItemCollectionBase* AnyCollection() {
    return collections[Below(static_cast<uint32_t>(collections.size()))];
  }
  std::shared_ptr<InventoryItemBase> AnyItem() {
    const auto& entry = db->Item(kKinds[Below(std::size(kKinds))]);
    // The entry is shared with the database, so the stack size is set on a copy.
    auto copy = entry->Clone();
    // With a maximum stack of 10 this gives 1 to 20, so about half of the items are too large for
    // one slot and have to be split.
    copy->currentStackSize(1 + Below(2 * std::max<uint32_t>(1, entry->maxStackSize())));
    return copy;
  }
  // Answers the item in a random slot, or null if the slot is empty or the collection has no
  // slots. Callers test for null.
  std::shared_ptr<InventoryItemBase> AnyHeld() {
    ItemCollectionBase* c = AnyCollection();
    if (c->collectionSize() == 0) return nullptr;
    return (*c)[Below(c->collectionSize())]->item();
  }
  // The planners' lists vary: priorities, order, a collection left out or listed twice.
  List AnyList() {
    List list{{collections[0], 50}, {collections[1], 60}, {collections[2], 50}, {collections[3], 40}};
    // One time in four the list stays as it is. The other times test that entries are matched
    // again after a change of order, a missing collection or a repeated one.
    switch (Below(4)) {
      case 0: std::shuffle(list.begin(), list.end(), random); break;
      case 1: list.erase(list.begin() + Below(4)); break;
      case 2: list.push_back(list[Below(4)]); break;
      default: break;
    }
    return list;
  }

  // Makes one random change to the real collections. The two collections picked may be the same
  // one, so moves within a collection are covered as well. Many calls are refused by the
  // collection, and the planners must agree after those too.
  void Change() {
    ItemCollectionBase* c = AnyCollection();
    ItemCollectionBase* other = AnyCollection();
    const uint32_t size = c->collectionSize();
    switch (Below(16)) {
      case 0:
      case 1: c->AddItem(AnyItem()); break;
      // Here the manager chooses the collection, by the priorities given in the constructor.
      case 2: InventoryManager::AddItem(AnyItem(), nullptr); break;
      case 3: c->RemoveItem(kKinds[Below(std::size(kKinds))], 1 + Below(25)); break;
      case 4:
        if (auto held = AnyHeld(); held && held->collection()) held->collection()->RemoveItem(held);
        break;
      // A collection may have been shrunk to no slots. Below then gives 0, so this call and the
      // next three are also made with a slot that does not exist.
      case 5: c->SwapOrMerge(Below(size), other, Below(other->collectionSize())); break;
      case 6: c->SwapSlots(Below(size), other, Below(other->collectionSize())); break;
      case 7: c->UnstackSlot(Below(size), other, Below(other->collectionSize()), 1 + Below(5)); break;
      case 8: c->MergeSlots(Below(size), other, Below(other->collectionSize())); break;
      case 9:
        // Removes 1 to 4 slots, but no more than there are, or grows by 1 to 4 up to 24, so the
        // collections stay small over a long run.
        if (Below(3) == 0) c->RemoveSlots(std::min(size, 1 + Below(4)), Below(2) == 0);
        else c->Resize(std::min<uint32_t>(24, size + 1 + Below(4)));
        break;
      // Sets 2 to 7 columns. No item moves, yet a large item now covers other cells, so the
      // planner must notice the new layout by itself.
      case 10: c->_colsCount = 2 + Below(6); break;
      case 11:
        // For a maximum of 10 this gives 0 to 11, so emptied and overfull stacks both occur while
        // the item stays in its slot.
        if (auto held = AnyHeld()) held->currentStackSize(Below(held->maxStackSize() + 2));
        break;
      case 12:
        if (size > 0) c->SetItem(Below(size), Below(3) == 0 ? nullptr : AnyItem());
        break;
      case 13:
        // Straight into a slot, past every check.
        if (size > 0) (*c)[Below(size)]->item(Below(3) == 0 ? nullptr : AnyItem());
        break;
      case 14:
        if (auto held = AnyHeld()) other->AddItemAndRemove(held);
        break;
      // Reached by the draws 14 and 15: one time in four a sort, otherwise a removal through the
      // manager.
      default:
        if (Below(4) == 0) c->SortCollection();
        else InventoryManager::RemoveItem(kKinds[Below(std::size(kKinds))], 1 + Below(15), false);
        break;
    }
  }

  // Writes an entry for failure messages, for example "A p50: 8x1[2x2] . 5x10": the name and
  // priority, then per slot the id and amount, the blocking number after "#" and the covered
  // columns and rows.
  static std::string Describe(const Entry& entry) {
    std::string text = entry.collectionRef ? entry.collectionRef->collectionName : "?";
    text += " p" + std::to_string(entry.priority) + ":";
    for (const auto& t : entry.collection) {
      text += " ";
      text += t.itemID ? std::to_string(*t.itemID) + "x" + std::to_string(t.amount) : ".";
      if (t.blockedBy) text += "#" + std::to_string(*t.blockedBy);
      if (t.coverCols > 0)
        text += "[" + std::to_string(t.coverCols) + "x" + std::to_string(t.coverRows) + "]";
    }
    return text;
  }

  // Same entries, same slots, and each entry's index true to its slots.
  static void ExpectSame(const ItemCollectionBaseAddCounter& kept, const ItemCollectionBaseAddCounter& fresh,
                         const std::string& when) {
    // The sizes must agree before the loop indexes both lists. A failed ASSERT ends only this
    // helper, so the test itself checks for failures after calling it.
    ASSERT_EQ(kept.Entries().size(), fresh.Entries().size()) << when;
    for (size_t e = 0; e < fresh.Entries().size(); ++e) {
      const Entry& a = kept.Entries()[e];
      const Entry& b = fresh.Entries()[e];
      ASSERT_EQ(a.collectionRef.Get(), b.collectionRef.Get()) << when;
      EXPECT_EQ(a.priority, b.priority) << when;
      ASSERT_EQ(a.collection, b.collection)
          << when << "\n kept:  " << Describe(a) << "\n fresh: " << Describe(b);
      // Since both slot lists are equal at this point, checking the kept planner's index against
      // its own slots is enough.
      ExpectIndexMatches(a.index, a.collection, when);
    }
  }

  // Works for shadow slots and real slots alike, as the IdOf overloads read the id from either.
  // The index is compared with a plain walk over the slots, so it cannot confirm its own mistakes.
  template <class Slots>
  static void ExpectIndexMatches(const SlotIdIndex& index, const Slots& slots, const std::string& when) {
    ASSERT_EQ(index.size(), slots.size()) << when;
    uint32_t empty = 0;
    for (uint32_t i = 0; i < slots.size(); ++i) {
      const std::optional<uint32_t> id = IdOf(slots[i]);
      ASSERT_EQ(index.IdAt(i), id) << when << " slot " << i;
      // A cell covered by a larger item has no id and counts as empty here, unlike in
      // GetEmptySlotCount, which leaves blocked cells out.
      empty += id ? 0 : 1;
      if (id) {
        const auto& same = index.SlotsOf(*id);
        // The binary search finds a slot only if the index keeps its slots in ascending order, so
        // the order is tested along with the content.
        ASSERT_TRUE(std::binary_search(same.begin(), same.end(), i)) << when << " slot " << i;
      }
    }
    EXPECT_EQ(index.EmptyCount(), empty) << when;
  }
  static std::optional<uint32_t> IdOf(const ItemCollectionBaseAddCounter::Tuple& t) { return t.itemID; }
  static std::optional<uint32_t> IdOf(const std::unique_ptr<Velkin::Pallimor::ICollectionItem>& slot) {
    return slot && slot->item() ? std::optional<uint32_t>(slot->item()->ID()) : std::nullopt;
  }

  // The same questions and plans to both planners, answered and planned alike.
  void AskBoth(ItemCollectionBaseAddCounter& kept, ItemCollectionBaseAddCounter& fresh,
               const std::string& when) {
    for (int question = 0; question < 3; ++question) {
      auto item = AnyItem();
      const uint32_t amount = 1 + Below(40);
      for (size_t e = 0; e < fresh.Entries().size(); ++e) {
        // Entries gives read-only access, while the questions take an entry that can be changed.
        auto& a = const_cast<Entry&>(kept.Entries()[e]);
        auto& b = const_cast<Entry&>(fresh.Entries()[e]);
        ASSERT_EQ(kept.CanAddItemCount(a, *item, amount), fresh.CanAddItemCount(b, *item, amount))
            << when << " item " << item->ID() << " x" << amount << " in " << Describe(b);
        ASSERT_EQ(kept.FindFirstEmptySlotForItem(a, item.get()),
                  fresh.FindFirstEmptySlotForItem(b, item.get()))
            << when;
        EXPECT_EQ(kept.GetWeight(a), fresh.GetWeight(b)) << when;
      }
      auto* bestKept = kept.GetBestCollectionForItem(*item);
      auto* bestFresh = fresh.GetBestCollectionForItem(*item);
      // Either both planners find a collection or neither does; this must hold before the pointers
      // are used below.
      ASSERT_EQ(bestKept == nullptr, bestFresh == nullptr) << when;
      if (bestFresh != nullptr) {
        // The pointers lead into two different planners, so their positions are compared. The
        // position also tells two entries apart when the list names the same collection twice.
        EXPECT_EQ(bestKept - kept.Entries().data(), bestFresh - fresh.Entries().data()) << when;
      }
    }
    std::vector<ItemAmountRow> rows;
    for (uint32_t n = 1 + Below(4); n > 0; --n) {
      auto item = AnyItem();
      rows.push_back({item, item->currentStackSize()});
    }
    const auto leftKept = kept.TryAdd(rows);
    const auto leftFresh = fresh.TryAdd(rows);
    ASSERT_EQ(leftKept.size(), leftFresh.size()) << when;
    for (size_t r = 0; r < leftFresh.size(); ++r) {
      // The rows left over must agree in order as well as in number, since they are compared one
      // by one.
      EXPECT_EQ(leftKept[r].item->ID(), leftFresh[r].item->ID()) << when;
      EXPECT_EQ(leftKept[r].amount, leftFresh[r].amount) << when;
    }
    ExpectSame(kept, fresh, when + ", after a plan of adds");
    // Half of the time the same rows are taken away again, on top of the adds just planned.
    if (Below(2) == 0) {
      EXPECT_EQ(kept.TryRemoveItems(rows), fresh.TryRemoveItems(rows)) << when;
      ExpectSame(kept, fresh, when + ", after a plan of removals");
    }
    if (Below(4) == 0 && !fresh.Entries().empty()) {
      const auto e = Below(static_cast<uint32_t>(fresh.Entries().size()));
      // The + 1 lets the slot be one past the last, so a slot that does not exist is tried as
      // well.
      const auto slot = Below(static_cast<uint32_t>(fresh.Entries()[e].collection.size()) + 1);
      kept.RemoveSlot(const_cast<Entry&>(kept.Entries()[e]), slot);
      fresh.RemoveSlot(const_cast<Entry&>(fresh.Entries()[e]), slot);
      ExpectSame(kept, fresh, when + ", after a slot taken out of the plan");
    }
  }

  // Ids in the item database; 5, 8 and 28 are the water, shovel and rope of the tests above. An id
  // missing from the database would break AnyItem.
  static constexpr uint32_t kKinds[] = {4, 5, 6, 7, 8, 23, 28, 30};
  // All random choices come from this one generator, so a seed repeats the same run with the same
  // standard library. An added or removed draw changes everything after it.
  std::mt19937 random{GetParam()};
  std::vector<ItemCollectionBase*> collections;
};

TEST_P(ItemCollectionBaseAddCounterRandomTest, a_planner_loaded_again_after_each_change_equals_a_new_one) {
  // This planner lives through all steps, so whatever a load fails to refresh stays in it and
  // shows up against the new one.
  ItemCollectionBaseAddCounter kept;
  for (int step = 0; step < 1500; ++step) {
    Change();
    const std::string when = "step " + std::to_string(step);
    // The collections' own slot indexes are checked first, so an error there is reported at its
    // source and not as a difference between planners.
    for (ItemCollectionBase* c : collections)
      ExpectIndexMatches(c->slotIndex(), c->items(), when + " " + c->collectionName);
    // Loaded again most times; sometimes more plans pile up on the kept planner first.
    if (Below(5) == 0) {
      auto item = AnyItem();
      const std::vector<ItemAmountRow> rows{{item, item->currentStackSize()}};
      // These plans are not loaded away in this step, so the next load has to undo them and catch
      // up with several real changes at once.
      kept.TryAdd(rows);
      kept.TryRemoveItems(rows);
    } else {
      const List list = AnyList();
      kept.LoadFrom(list);
      // Made anew for each comparison, so it reads every slot and serves as the expected result.
      ItemCollectionBaseAddCounter fresh;
      fresh.LoadFrom(list);
      // The comparison comes before AskBoth, whose plans alter the shadow slots.
      ExpectSame(kept, fresh, when);
      AskBoth(kept, fresh, when);
    }
    // Stops at the first failing step, since later steps would only repeat the same difference.
    // This also catches an ASSERT that ended one of the helpers.
    if (HasFatalFailure() || HasFailure()) return;

    // The inventory manager's planner and each collection's own, against new ones.
    auto item = AnyItem();
    ItemCollectionBaseAddCounter managerFresh;
    managerFresh.LoadFrom(InventoryManager::GetLootToCollections());
    // The manager says yes exactly when a new planner over the same collections has nothing left
    // over. The new one plans with a clone of the item.
    ASSERT_EQ(
        InventoryManager::CanAddItem(*item),
        managerFresh.TryAdd(std::vector<ItemAmountRow>{{item->Clone(), item->currentStackSize()}}).empty())
        << when;
    ItemCollectionBase* c = AnyCollection();
    // Brings the collection's own planner up to date with its real slots before it is compared
    // with a new one.
    c->RebuildCounterIfDirty(true);
    ItemCollectionBaseAddCounter own;
    own.LoadFrom(std::vector<ItemCollectionBase*>{c});
    ExpectSame(c->counter(), own, when + ", own planner of " + c->collectionName);
  }
}

// Four seeds give four separate runs, so a failure names the seed to repeat, such as seed_3.
INSTANTIATE_TEST_SUITE_P(Seeds, ItemCollectionBaseAddCounterRandomTest, ::testing::Values(1u, 2u, 3u, 4u),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                           return "seed_" + std::to_string(info.param);
                         });

}  // namespace
