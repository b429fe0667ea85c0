/*
 * Drives an item collection through adding, removing, swapping, merging, splitting, sorting and
 * resizing, and checks the slots left behind. Most tests build a collection with the scene's
 * MakeCollection, fill it in a known order so that slot numbers are predictable, and compare stack
 * sizes slot by slot. Tests that care about notifications connect recorders first, then compare
 * the noted lines in order. Several expected numbers rest on water stacking to at most 10. Refused
 * operations are checked for their return value and for leaving the slots as they were.
 */
#include <gtest/gtest.h>

#include "inventory/collections/CollectionSlot.h"
#include "support/CallRecorder.h"
#include "support/CaseName.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemFilter;

class ItemCollectionBaseTest : public vorlane::testing::InventoryTestScene {
 protected:
  // Gives one number per slot, with 0 for an empty slot, so a comparison checks the positions and
  // the collection size as well as the amounts.
  std::vector<uint32_t> Stacks(const ItemCollectionBase& c) {
    std::vector<uint32_t> stacks;
    for (uint32_t i = 0; i < c.collectionSize(); ++i)
      stacks.push_back(c[i]->item() ? c[i]->item()->currentStackSize() : 0);
    return stacks;
  }
  // Notes every change event as a line.
  void Record(ItemCollectionBase& c) {
    // The handlers only hear what happens after they are connected. Tests that call this after
    // filling a collection therefore leave the setup adds out of the expected lines.
    c.OnAddedItem.Connect([this](const auto& items, uint32_t amount, bool came) {
      calls.Note("added " + std::to_string(items.size()) + " x" + std::to_string(amount) +
                 (came ? " moved" : ""));
    });
    c.OnRemovedItem.Connect([this](const auto&, uint32_t id, uint32_t slot, uint32_t amount) {
      calls.Note("removed #" + std::to_string(id) + " slot " + std::to_string(slot) + " x" +
                 std::to_string(amount));
    });
    c.OnSwappedItems.Connect([this](auto*, uint32_t from, auto*, uint32_t to) {
      calls.Note("swapped " + std::to_string(from) + "-" + std::to_string(to));
    });
    c.OnMergedSlots.Connect([this](auto*, uint32_t from, auto*, uint32_t to) {
      calls.Note("merged " + std::to_string(from) + "-" + std::to_string(to));
    });
    c.OnUnstackedItem.Connect([this](auto*, uint32_t from, auto*, uint32_t to, uint32_t amount) {
      calls.Note("unstacked " + std::to_string(from) + "-" + std::to_string(to) + " x" +
                 std::to_string(amount));
    });
    c.OnResized.Connect([this](uint32_t a, uint32_t b) {
      calls.Note("resized " + std::to_string(a) + "-" + std::to_string(b));
    });
    c.OnSorted.Connect([this] { calls.Note("sorted"); });
  }
  // One list serves each collection passed to Record, so the order of events between two
  // collections can be compared too.
  vorlane::testing::CallRecorder calls;
};

TEST_F(ItemCollectionBaseTest, a_stack_that_would_overflow_the_held_one_takes_a_new_slot) {
  auto* c = MakeCollection("Inventory", 3);
  c->AddItem(Item(ItemName::Food_Water, 8));
  // 8 + 3 is 11, one past the maximum of 10. The new stack is not split to fill the held one: all
  // 3 go into slot 1 and the 8 stays as it is.
  EXPECT_TRUE(c->AddItem(Item(ItemName::Food_Water, 3)));
  EXPECT_EQ(Stacks(*c), (std::vector<uint32_t>{8, 3, 0}));
}

TEST_F(ItemCollectionBaseTest, a_stack_that_fits_joins_the_held_one_and_the_added_copy_goes) {
  auto* c = MakeCollection("Inventory", 3);
  Record(*c);
  c->AddItem(Item(ItemName::Food_Water, 8));
  auto two = Item(ItemName::Food_Water, 2);
  EXPECT_TRUE(c->AddItem(two));
  EXPECT_EQ(Stacks(*c), (std::vector<uint32_t>{10, 0, 0}));
  // Only the amount moves into the held stack. The added object itself is never stored, so it
  // belongs to no collection afterwards.
  EXPECT_EQ(two->collection(), nullptr);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"added 1 x8", "added 1 x2"}));
}

TEST_F(ItemCollectionBaseTest, an_oversized_stack_tops_up_the_held_one_and_keeps_the_rest_whole) {
  auto* c = MakeCollection("Inventory", 3);
  c->AddItem(Item(ItemName::Food_Water, 4));
  // Unlike the 3 above, 25 is more than a single stack may hold, so splitting is allowed here. The
  // held 4 takes 6 to reach 10, and the remaining 19 goes into one slot without being cut into
  // tens.
  EXPECT_TRUE(c->AddItem(Item(ItemName::Food_Water, 25)));
  EXPECT_EQ(Stacks(*c), (std::vector<uint32_t>{10, 19, 0}));
}

TEST_F(ItemCollectionBaseTest, a_partial_add_into_a_full_collection_reports_what_did_not_fit) {
  auto* c = MakeCollection("Inventory", 2);
  c->AddItem(Item(ItemName::Food_Water, 7));
  c->AddItem(Item(ItemName::Resources_Rope, 1));
  auto water = Item(ItemName::Food_Water, 15);
  // Slot 0 has room for 10 - 7 = 3 and the rope blocks slot 1, so 3 of the 15 fit.
  EXPECT_EQ(c->CanAddItemCount(*water, 15), 3u);
  // False here does not mean that nothing changed: 3 water went in, and the caller's object keeps
  // the other 12. A caller that retries must use the reduced stack.
  EXPECT_FALSE(c->AddItem(water));
  EXPECT_EQ(Stacks(*c), (std::vector<uint32_t>{10, 1}));
  EXPECT_EQ(water->currentStackSize(), 12u);  // what is left over
  ASSERT_EQ(inventory->notices.size(), 1u);
  EXPECT_EQ(inventory->notices[0], "collectionFull|Water||Inventories is full");
}

TEST_F(ItemCollectionBaseTest, adding_a_database_entry_stores_a_copy) {
  auto* c = MakeCollection("Inventory", 2);
  const auto& entry = db->Item(ItemName::Resources_Rope);
  EXPECT_TRUE(c->AddItem(entry));
  ASSERT_TRUE((*c)[0]->item());
  // The database entry is shared, so the slot must hold a separate instance. Otherwise a change to
  // the stack or owner of the held item would also change the entry.
  EXPECT_NE((*c)[0]->item(), entry);
  EXPECT_TRUE((*c)[0]->item()->IsInstanceObject());
  EXPECT_FALSE(entry->IsInstanceObject());
  EXPECT_EQ(entry->collection(), nullptr);
}

TEST_F(ItemCollectionBaseTest, an_over_weight_collection_shows_the_weight_notice) {
  auto* c = MakeCollection("Box", 1);
  c->restrictMaxWeight = 5;
  c->AddItem(Item(ItemName::Resources_PineLogs, 1));
  // The logs already fill the only slot, so this add lacks room as well. The first notice still
  // has to be the one about weight.
  EXPECT_FALSE(c->AddItem(Item(ItemName::Resources_DenseFabric, 2)));
  EXPECT_EQ(inventory->notices.at(0), "collectionExceedingMaxWeight|Dense Fabric||Box");
}

TEST_F(ItemCollectionBaseTest, removing_by_id_takes_the_smallest_stacks_first) {
  auto* c = MakeCollection("Inventory", 4);
  // With stacking off, the three water stacks stay in slots of their own, which gives the removal
  // several sizes to choose from.
  c->canStackItemsInCollection = false;
  for (uint32_t stack : {10u, 5u, 3u}) c->AddItem(Item(ItemName::Food_Water, stack));
  // The 12 is made up of the whole 3, the whole 5 and then 4 of the 10, which leaves 6 in slot 0.
  // The return value is the amount really taken, so asking for 20 next gives 6, and asking an
  // empty collection gives 0.
  EXPECT_EQ(c->RemoveItem(static_cast<uint32_t>(ItemName::Food_Water), 12), 12u);
  EXPECT_EQ(Stacks(*c), (std::vector<uint32_t>{6, 0, 0, 0}));
  EXPECT_EQ(c->RemoveItem(static_cast<uint32_t>(ItemName::Food_Water), 20), 6u);
  EXPECT_EQ(c->RemoveItem(static_cast<uint32_t>(ItemName::Food_Water), 1), 0u);
}

TEST_F(ItemCollectionBaseTest, swapping_within_a_collection_exchanges_the_slots) {
  auto* c = MakeCollection("Inventory", 4);
  auto water = Item(ItemName::Food_Water, 3);
  auto rope = Item(ItemName::Resources_Rope, 2);
  c->AddItem(water);
  c->AddItem(rope);
  Record(*c);
  EXPECT_TRUE(c->SwapSlots(0, c, 1));
  EXPECT_EQ((*c)[0]->item(), rope);
  EXPECT_EQ((*c)[1]->item(), water);
  // Each item carries its own slot index, which has to follow the swap or later lookups through
  // the item would point at the wrong slot.
  EXPECT_EQ(water->index, 1u);
  EXPECT_EQ(rope->index, 0u);
  // A swap inside one collection raises no added or removed event, since the contents as a whole
  // stay the same.
  EXPECT_EQ(calls.calls, std::vector<std::string>{"swapped 0-1"});
  EXPECT_TRUE(c->SwapSlots(1, c, 3));  // into an empty slot
  EXPECT_EQ((*c)[1]->item(), nullptr);
  EXPECT_EQ((*c)[3]->item(), water);
}

TEST_F(ItemCollectionBaseTest, swapping_a_slot_with_itself_is_refused_and_keeps_the_item) {
  auto* c = MakeCollection("Inventory", 2);
  auto water = Item(ItemName::Food_Water, 3);
  c->AddItem(water);
  EXPECT_FALSE(c->SwapSlots(0, c, 0));
  // Size alone would not stop this merge, as 3 + 3 is within 10. The slot has to be recognised as
  // its own target, or the item could be doubled or lost.
  EXPECT_FALSE(c->SwapOrMerge(0, c, 0));
  EXPECT_EQ((*c)[0]->item(), water);
}

TEST_F(ItemCollectionBaseTest, swapping_between_collections_moves_items_and_reports_both_sides) {
  auto* a = MakeCollection("Inventory", 2);
  auto* b = MakeCollection("Box", 2);
  auto water = Item(ItemName::Food_Water, 3);
  auto rope = Item(ItemName::Resources_Rope, 2);
  a->AddItem(water);
  b->AddItem(rope);
  Record(*a);
  Record(*b);
  EXPECT_TRUE(a->SwapSlots(0, b, 0));
  EXPECT_EQ((*a)[0]->item(), rope);
  EXPECT_EQ((*b)[0]->item(), water);
  EXPECT_EQ(water->collection(), b);
  EXPECT_EQ(rope->collection(), a);
  // Both collections write to the same list. The target side reports first: rope (#28) leaves and
  // water arrives. Then the source side reports water (#5) leaving and rope arriving. A single
  // swap line comes last, once both sides are settled, and "moved" marks items that came from
  // another collection.
  EXPECT_EQ(calls.calls,
            (std::vector<std::string>{"removed #28 slot 0 x2", "added 1 x3 moved", "removed #5 slot 0 x3",
                                      "added 1 x2 moved", "swapped 0-0"}));
}

TEST_F(ItemCollectionBaseTest, swapping_overlapping_multi_cell_items_is_refused) {
  auto* c = MakeCollection("Inventory", 6, 3);   // two rows of three
  auto katana = Item(ItemName::Weapons_Katana);  // 1 x 2
  auto shovel = Item(ItemName::Weapons_Shovel);  // 2 x 2
  // The katana covers slots 0 and 3, and the shovel covers 1, 2, 4 and 5, so the grid is full.
  // Exchanged, the shovel at 0 would need 0, 1, 3 and 4 while the katana at 1 would need 1 and 4,
  // so they would collide.
  ASSERT_TRUE(c->SetItem(0, katana));
  ASSERT_TRUE(c->SetItem(1, shovel));
  EXPECT_FALSE(c->SwapSlots(0, c, 1));
  EXPECT_EQ((*c)[0]->item(), katana);
  EXPECT_EQ((*c)[1]->item(), shovel);
}

TEST_F(ItemCollectionBaseTest, swapping_into_a_collection_whose_filter_refuses_is_refused) {
  auto* a = MakeCollection("Inventory", 2);
  auto* b = MakeCollection("Weapons", 2);
  ItemFilter weaponsOnly;
  weaponsOnly.restrictionType = ItemFilter::RestrictionType::Category;
  weaponsOnly.categoryValue = db->FindCategory("Weapons")->ID;
  b->filters.filters.push_back(weaponsOnly);
  auto water = Item(ItemName::Food_Water, 3);
  a->AddItem(water);
  // The target slot is empty, so only the filter stands in the way. The check has to come before
  // either slot is touched, because the water must still be in its old place.
  EXPECT_FALSE(a->SwapSlots(0, b, 0));
  EXPECT_EQ((*a)[0]->item(), water);
  EXPECT_EQ((*b)[0]->item(), nullptr);
  EXPECT_FALSE(b->AddItem(Item(ItemName::Food_Water)));
  EXPECT_TRUE(b->AddItem(Item(ItemName::Weapons_StoneAxe)));
}

TEST_F(ItemCollectionBaseTest, merging_joins_stacks_within_their_maximum) {
  auto* a = MakeCollection("Inventory", 2);
  auto* b = MakeCollection("Box", 2);
  a->AddItem(Item(ItemName::Food_Water, 4));
  b->AddItem(Item(ItemName::Food_Water, 6));
  Record(*a);
  // 4 + 6 is exactly 10, so the stacks join and the source slot empties. Only the source
  // collection is recorded, which is why the list has no line for the amount that the target
  // gained.
  EXPECT_TRUE(a->SwapOrMerge(0, b, 0));
  EXPECT_EQ(Stacks(*a), (std::vector<uint32_t>{0, 0}));
  EXPECT_EQ(Stacks(*b), (std::vector<uint32_t>{10, 0}));
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"removed #5 slot 0 x4", "merged 0-0"}));

  a->AddItem(Item(ItemName::Food_Water, 4));
  EXPECT_FALSE(a->CanMergeSlots(0, b, 0));  // 4 + 10 is past the maximum: a swap instead
  // The same call falls back to a swap when a merge is impossible, so the 10 and the 4 change
  // places.
  EXPECT_TRUE(a->SwapOrMerge(0, b, 0));
  EXPECT_EQ(Stacks(*a), (std::vector<uint32_t>{10, 0}));
  EXPECT_EQ(Stacks(*b), (std::vector<uint32_t>{4, 0}));
}

TEST_F(ItemCollectionBaseTest, unstacking_splits_a_stack_into_an_empty_or_matching_slot) {
  auto* c = MakeCollection("Inventory", 3);
  Record(*c);
  auto water = Item(ItemName::Food_Water, 10);
  c->AddItem(water);
  // Without a target the split part goes to an empty slot, here slot 1. It is a new instance,
  // while the original object keeps the reduced stack.
  EXPECT_TRUE(c->UnstackSlot(0, 4));
  EXPECT_EQ(Stacks(*c), (std::vector<uint32_t>{6, 4, 0}));
  EXPECT_NE((*c)[1]->item(), water);
  // With a target that already holds the same item, the part is added to it: 6 - 2 = 4 and 4 + 2 =
  // 6.
  EXPECT_TRUE(c->UnstackSlot(0, c, 1, 2));
  EXPECT_EQ(Stacks(*c), (std::vector<uint32_t>{4, 6, 0}));
  EXPECT_EQ(calls.Starting("unstacked"), (std::vector<std::string>{"unstacked 0-1 x4", "unstacked 0-1 x2"}));
}

// One split that must be refused. The text names the test case and is printed when an expectation
// fails; the numbers go straight into UnstackSlot.
struct RefusedUnstack {
  const char* what;
  uint32_t fromSlot, toSlot, amount;
};

class ItemCollectionBaseUnstackTest : public ItemCollectionBaseTest,
                                      public ::testing::WithParamInterface<RefusedUnstack> {};

TEST_P(ItemCollectionBaseUnstackTest, leaves_both_slots_as_they_were) {
  auto* c = MakeCollection("Inventory", 4);
  c->canStackItemsInCollection = false;
  c->AddItem(Item(ItemName::Food_Water, 6));      // slot 0
  c->AddItem(Item(ItemName::Food_Water, 8));      // slot 1
  c->AddItem(Item(ItemName::Resources_Rope, 1));  // slot 2
  // Taken after the setup, so the comparison shows a partial change on either side even if the
  // call returns false.
  const auto before = Stacks(*c);
  const auto& p = GetParam();
  EXPECT_FALSE(c->UnstackSlot(p.fromSlot, c, p.toSlot, p.amount)) << p.what;
  EXPECT_EQ(Stacks(*c), before) << p.what;
}

// The slots hold 6 water, 8 water, 1 rope and nothing. Taking 7 asks for more than the 6 in slot
// 0, and moving 3 onto the 8 would make 11. Slot 9 lies beyond the last index, 3. An amount of 0
// counts as refused, not as a success that does nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ItemCollectionBaseUnstackTest,
                         ::testing::Values(RefusedUnstack{"more than the stack", 0, 3, 7},
                                           RefusedUnstack{"past the target's maximum", 0, 1, 3},
                                           RefusedUnstack{"onto another item", 0, 2, 1},
                                           RefusedUnstack{"from an empty slot", 3, 0, 1},
                                           RefusedUnstack{"onto itself", 0, 0, 1},
                                           RefusedUnstack{"nothing", 0, 3, 0},
                                           RefusedUnstack{"past the last slot", 0, 9, 1}),
                         ::vorlane::testing::CaseNames([](const RefusedUnstack& c) { return c.what; }));

TEST_F(ItemCollectionBaseTest, unstacking_into_a_slot_the_filters_refuse_keeps_the_stack) {
  auto* a = MakeCollection("Inventory", 2);
  auto* b = MakeCollection("Weapons", 2);
  ItemFilter weaponsOnly;
  weaponsOnly.categoryValue = db->FindCategory("Weapons")->ID;
  b->filters.filters.push_back(weaponsOnly);
  a->AddItem(Item(ItemName::Food_Water, 10));
  // The refusal has to come before the source is reduced, or 4 of the 10 water would be lost.
  EXPECT_FALSE(a->UnstackSlot(0, b, 0, 4));
  EXPECT_EQ(Stacks(*a), (std::vector<uint32_t>{10, 0}));
}

TEST_F(ItemCollectionBaseTest, is_not_empty_while_it_holds_currency) {
  auto* c = MakeCollection("Inventory", 2);
  EXPECT_TRUE(c->isEmpty());
  ASSERT_NE(c->currenciesGroup->Find(0), nullptr);
  // No slot is filled here, so half a unit of currency alone decides the answer. Code that treats
  // an empty collection as disposable relies on this.
  c->currenciesGroup->Find(0)->amount(0.5f);
  EXPECT_FALSE(c->isEmpty());
}

TEST_F(ItemCollectionBaseTest, lays_out_columns_and_rows_from_its_size) {
  // Seven slots give 6 columns and a second row for the one left over, while four slots fit in a
  // single row of 4. A size of 0 still gives 1 column, so dividing by the column count stays
  // possible.
  EXPECT_EQ(MakeCollection("Seven", 7)->colsCount(), 6u);
  EXPECT_EQ(MakeCollection("Seven2", 7)->rowsCount(), 2u);
  EXPECT_EQ(MakeCollection("Four", 4)->colsCount(), 4u);
  EXPECT_EQ(MakeCollection("Four2", 4)->rowsCount(), 1u);
  EXPECT_EQ(MakeCollection("None", 0)->colsCount(), 1u);
}

TEST_F(ItemCollectionBaseTest, sorting_joins_stacks_and_orders_them_but_keeps_tools_wear) {
  auto* c = MakeCollection("Inventory", 6);
  c->canStackItemsInCollection = false;
  c->AddItem(Item(ItemName::Food_Water, 4));
  auto axe = Item(ItemName::Weapons_StoneAxe);
  axe->ChangeDurability(-20);
  c->AddItem(axe);
  c->AddItem(Item(ItemName::Food_Water, 9));
  c->AddItem(Item(ItemName::Resources_Rope, 2));
  // Stacking is off while filling, to keep the two water stacks apart, and is turned on again so
  // that sorting may join them: 4 + 9 = 13 becomes 10 and 3.
  c->canStackItemsInCollection = true;
  Record(*c);
  c->SortCollection();
  std::vector<std::string> names;
  for (uint32_t i = 0; i < c->collectionSize(); ++i)
    names.push_back((*c)[i]->item() ? (*c)[i]->item()->name() : "-");
  EXPECT_EQ(names, (std::vector<std::string>{"Water", "Water", "Stone Axe", "Rope", "-", "-"}));
  EXPECT_EQ(Stacks(*c), (std::vector<uint32_t>{10, 3, 1, 2, 0, 0}));
  // The same axe object must come out of the sort. A fresh copy from the database would lose the
  // durability set above.
  EXPECT_EQ((*c)[2]->item(), axe);
  EXPECT_EQ(axe->durability(), 20);
  // Joining and moving stacks during a sort raises no events of their own, so listeners must
  // refresh everything on the single sorted event.
  EXPECT_EQ(calls.calls, std::vector<std::string>{"sorted"});
}

TEST_F(ItemCollectionBaseTest, resizing_adds_slots_and_removes_only_empty_ones_unless_forced) {
  auto* c = MakeCollection("Inventory", 2);
  Record(*c);
  c->Resize(4);
  c->SetItem(3, Item(ItemName::Resources_Rope));
  // The slots are taken from the end, so this would drop slots 2 and 3. The rope in slot 3 blocks
  // the whole call, and slot 2 is not removed on its own either. Only the forced call removes
  // both, and the refused one leaves no resized line.
  EXPECT_FALSE(c->RemoveSlots(2));
  EXPECT_EQ(c->collectionSize(), 4u);
  EXPECT_TRUE(c->RemoveSlots(2, true));
  EXPECT_EQ(c->collectionSize(), 2u);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"resized 2-4", "resized 4-2"}));
  EXPECT_TRUE(c->AddItem(Item(ItemName::Food_Water)));  // the planner follows the new size
}

TEST_F(ItemCollectionBaseTest, adding_from_another_collection_empties_the_old_slot) {
  auto* a = MakeCollection("Inventory", 2);
  auto* b = MakeCollection("Box", 2);
  auto rope = Item(ItemName::Resources_Rope, 2);
  b->AddItem(rope);
  Record(*b);
  // The object itself moves, not a copy, so its owner changes and the old slot must be emptied.
  // Otherwise two collections would hold the same item.
  EXPECT_TRUE(a->AddItemAndRemove(rope));
  EXPECT_EQ((*a)[0]->item(), rope);
  EXPECT_EQ((*b)[0]->item(), nullptr);
  EXPECT_EQ(rope->collection(), a);
  EXPECT_EQ(calls.calls, std::vector<std::string>{"removed #28 slot 0 x2"});
}

TEST_F(ItemCollectionBaseTest, several_items_go_in_all_together_or_not_at_all) {
  auto* c = MakeCollection("Inventory", 2);
  const ItemCollectionBase::Items three{Item(ItemName::Resources_Rope), Item(ItemName::Food_Water),
                                        Item(ItemName::Resources_Limestone)};
  // Two slots cannot take three different items. Nothing may be left behind from the failed call,
  // so the fit is decided for the group as a whole, and the same objects can be added afterwards.
  EXPECT_FALSE(c->AddItems(three));
  EXPECT_TRUE(c->isEmpty());
  EXPECT_TRUE(c->AddItems({three[0], three[1]}));
  EXPECT_EQ(Stacks(*c), (std::vector<uint32_t>{1, 1}));
}

TEST_F(ItemCollectionBaseTest, an_exchange_without_its_ingredients_changes_nothing) {
  auto* c = MakeCollection("Inventory", 3);
  c->AddItem(Item(ItemName::Resources_PineLogs, 1));
  const std::vector<Velkin::Pallimor::ItemAmountRow> logs{{db->Item(ItemName::Resources_PineLogs), 2}};
  // The exchange needs 2 logs and only 1 is held. The single log must survive, so the ingredients
  // are checked before anything is removed. With a second log the same exchange goes through.
  EXPECT_FALSE(c->RemoveItemsThenAdd({Item(ItemName::Weapons_StoneAxe)}, logs));
  EXPECT_EQ(Stacks(*c), (std::vector<uint32_t>{1, 0, 0}));
  c->AddItem(Item(ItemName::Resources_PineLogs, 1));
  EXPECT_TRUE(c->RemoveItemsThenAdd({Item(ItemName::Weapons_StoneAxe)}, logs));
  EXPECT_EQ(c->GetItemCount(static_cast<uint32_t>(ItemName::Resources_PineLogs)), 0u);
  EXPECT_EQ(c->GetItemCount(static_cast<uint32_t>(ItemName::Weapons_StoneAxe)), 1u);
}

TEST_F(ItemCollectionBaseTest, clearing_empties_every_slot_and_resets_the_currencies) {
  auto* c = MakeCollection("Inventory", 2);
  c->AddItem(Item(ItemName::Resources_Rope));
  ASSERT_NE(c->currenciesGroup->Find(0), nullptr);
  c->currenciesGroup->Find(0)->amount(3);
  std::vector<float> currencyBefore;
  c->OnCurrencyChanged.Connect([&](float before, auto&) { currencyBefore.push_back(before); });
  c->Clear();
  EXPECT_TRUE(c->isEmpty());
  // Clearing raises one currency event, and the amount it passes is 0, not the 3 that was set
  // before the handler was connected.
  EXPECT_EQ(currencyBefore, std::vector<float>{0.0f});
  c->currenciesGroup->Find(0)->amount(1);  // events still reach the collection
  EXPECT_EQ(currencyBefore.size(), 2u);
}

TEST_F(ItemCollectionBaseTest, is_found_by_name_even_when_inactive) {
  auto* c = MakeCollection("Skillbar", 2);
  c->gameObject().SetActive(false);
  // The lookup must not depend on the game object being active, since a hidden window's collection
  // still has to be found. An unknown name gives null.
  EXPECT_EQ(ItemCollectionBase::FindByName("Skillbar"), c);
  EXPECT_EQ(ItemCollectionBase::FindByName("Nothing"), nullptr);
}

}  // namespace
