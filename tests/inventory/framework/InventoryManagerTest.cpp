/*
 * Runs the static InventoryManager calls against small collections and checks amounts, slots,
 * return values and notices. PersistenceScene supplies the manager, the item database and the
 * builders; a test fills its collections, calls the manager and reads the collections back.
 * Ordinary collections and banks are registered through different calls, so the tests can tell
 * which operations reach into a bank. Messages shown to the player are gathered in a list by a
 * handler on the manager's notice event. The last fixture works on crafting blueprints, which come
 * from the database and need no collection.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "inventory/collections/ItemCollectionBaseAddCounter.h"
#include "inventory/saving/InventoryLoadFlag.h"
#include "inventory/saving/PersistenceScene.h"
#include "startup/prefs/GP_PlayerPrefs.h"

namespace {

using Velkin::Pallimor::CraftingBlueprint;
using Velkin::Pallimor::CraftingCategory;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::InventoryNoticeMessage;
using Velkin::Pallimor::ItemAmountRow;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::WasInventoryLoaded;

class InventoryManagerTest : public inventory_testing::PersistenceScene {
 protected:
  InventoryManagerTest() {
    // The handler captures this and keeps just the message text, so it must not stay connected
    // longer than the fixture lives.
    notices_ =
        manager->OnNotice.Connect([this](const InventoryNoticeMessage& n) { notices.push_back(n._message); });
    // A known word replaces the text from the language database, so a test can compare the notice
    // exactly. It is set before any test provokes a full inventory.
    manager->_sceneLangDatabase.collectionFull._message = "collectionFull";
  }

  ItemCollectionBase* Registered(const std::string& name, uint32_t size, int32_t priority = 50) {
    auto* c = MakeCollection(name, size, false);
    InventoryManager::AddInventoryCollection(c, priority);
    return c;
  }
  ItemCollectionBase* Bank(uint32_t size) {
    auto* c = MakeCollection("Bank", size, false);
    InventoryManager::AddBankCollection(c);
    return c;
  }
  static uint32_t Water() { return static_cast<uint32_t>(ItemName::Food_Water); }

  std::vector<std::string> notices;
  // Members are destroyed in reverse order of declaration. Standing after the list, the connection
  // goes first, and no late notice can be pushed into a destroyed vector.
  engine::ScopedConnection notices_;
};

// Water stacks hold 10, so two slots take 10 + 10 of the 25 and 5 find no place. The result is
// false although 20 units stay in the bag: false means "not everything fitted", not "nothing was
// added".
TEST_F(InventoryManagerTest, an_add_splits_to_the_maximum_and_keeps_the_stacks_that_fitted) {
  auto* bag = Registered("Inventory", 2);
  EXPECT_FALSE(InventoryManager::AddItem(Item(ItemName::Food_Water, 25), nullptr));
  EXPECT_EQ(bag->GetItemCount(Water()), 20u);
}

// Pockets are registered first but have priority 10 against 90, so the order of registration does
// not decide here. The 12 units become stacks of 10 and 2, and the output list gets one entry for
// each stack.
TEST_F(InventoryManagerTest, an_add_goes_to_the_collection_of_highest_priority_and_records_the_stacks) {
  auto* low = Registered("Pockets", 4, 10);
  auto* high = Registered("Backpack", 4, 90);
  InventoryManager::Items stored;
  EXPECT_TRUE(InventoryManager::AddItem(Item(ItemName::Food_Water, 12), &stored));
  EXPECT_EQ(high->GetItemCount(Water()), 12u);
  EXPECT_EQ(low->GetItemCount(Water()), 0u);
  EXPECT_EQ(stored.size(), 2u);
}

// The single slot holds a full stack of another item, so there is neither a free slot nor a stack
// to top up. Comparing the whole list also proves that the notice appears exactly once.
TEST_F(InventoryManagerTest, an_add_with_no_room_shows_the_full_notice) {
  Registered("Inventory", 1)->SetItem(0, Item(ItemName::Food_Soda, 10));
  EXPECT_FALSE(InventoryManager::AddItem(Item(ItemName::Food_Water, 1), nullptr));
  EXPECT_EQ(notices, std::vector<std::string>{"collectionFull"});
}

// Three different items need three slots and the bag has two. Two of them would fit, yet the bag
// must stay empty, unlike the single add, which keeps its partial result. The second call, with
// two items, then fills both slots.
TEST_F(InventoryManagerTest, several_items_are_added_all_or_nothing) {
  auto* bag = Registered("Inventory", 2);
  EXPECT_FALSE(InventoryManager::AddItems(
      {Item(ItemName::Food_Water, 5), Item(ItemName::Food_Soda, 5), Item(ItemName::Food_Meat, 5)}));
  EXPECT_TRUE(bag->isEmpty());
  EXPECT_TRUE(InventoryManager::AddItems({Item(ItemName::Food_Water, 5), Item(ItemName::Food_Soda, 5)}));
  EXPECT_EQ(bag->GetEmptySlotsCount(), 0u);
}

// The bag has no free slot. Water stands at 9 of 10, so the light check accepts even 10 more
// units, while soda at 10 of 10 is refused for a single one. The full check counts the amount: 10
// units do not go into a gap of 1.
TEST_F(InventoryManagerTest, the_light_check_ignores_the_amount_and_looks_for_a_free_slot_or_a_short_stack) {
  auto* bag = Registered("Inventory", 2);
  bag->SetItem(0, Item(ItemName::Food_Water, 9));
  bag->SetItem(1, Item(ItemName::Food_Soda, 10));
  EXPECT_TRUE(manager->CanAddItemLight(*Item(ItemName::Food_Water, 10)));
  EXPECT_FALSE(manager->CanAddItemLight(*Item(ItemName::Food_Soda, 1)));
  EXPECT_FALSE(InventoryManager::CanAddItem(*Item(ItemName::Food_Water, 10)));
}

// The bag holds 4 and the bank 6, so the flag moves the count from 4 to 10. FindAll returns one
// entry for each stack, here two, and FindItemInventory finds the bag's stack of 4.
TEST_F(InventoryManagerTest, counts_and_searches_cover_the_bank_only_when_asked) {
  auto* bag = Registered("Inventory", 4);
  auto* bank = Bank(4);
  bag->SetItem(1, Item(ItemName::Food_Water, 4));
  bank->SetItem(0, Item(ItemName::Food_Water, 6));
  EXPECT_EQ(InventoryManager::GetItemCount(ItemName::Food_Water, false), 4u);
  EXPECT_EQ(InventoryManager::GetItemCount(ItemName::Food_Water, true), 10u);
  EXPECT_EQ(InventoryManager::FindAll(Water(), true).size(), 2u);
  EXPECT_EQ(InventoryManager::FindItemInventory(Water())->currentStackSize(), 4u);
  EXPECT_EQ(InventoryManager::GetItemCount(9999u, true), 0u) << "an id outside the database counts nothing";
}

// Of the 5 units, 3 come from the bank and the other 2 from the bag, which falls from 10 to 8. The
// return value is the amount really taken: a later request for 20 yields the 8 that are left.
TEST_F(InventoryManagerTest, a_removal_with_the_bank_empties_the_bank_first) {
  auto* bag = Registered("Inventory", 4);
  auto* bank = Bank(4);
  bag->SetItem(0, Item(ItemName::Food_Water, 10));
  bank->SetItem(0, Item(ItemName::Food_Water, 3));
  EXPECT_EQ(InventoryManager::RemoveItem(Water(), 5, true), 5u);
  EXPECT_EQ(bank->GetItemCount(Water()), 0u);
  EXPECT_EQ(bag->GetItemCount(Water()), 8u);
  EXPECT_EQ(InventoryManager::RemoveItem(ItemName::Food_Water, 20), 8u)
      << "the named form leaves banks alone";
}

// Both collections have the default priority of 50, so nothing but registration order separates
// them. The first gives its 2 units and the second the missing 2, which leaves it 3 of 5.
TEST_F(InventoryManagerTest, a_removal_walks_the_collections_in_registration_order) {
  auto* first = Registered("First", 2);
  auto* second = Registered("Second", 2);
  first->SetItem(0, Item(ItemName::Food_Water, 2));
  second->SetItem(0, Item(ItemName::Food_Water, 5));
  EXPECT_EQ(InventoryManager::RemoveItem(Water(), 4, false), 4u);
  EXPECT_EQ(first->GetItemCount(Water()), 0u);
  EXPECT_EQ(second->GetItemCount(Water()), 3u);
}

// With a single slot, the boards fit only because the logs leave first; an add that ran before the
// removal would find no room. The recipe asking for 3 logs fails with 2 in the bag, and those 2
// must still be there afterwards.
TEST_F(InventoryManagerTest, remove_then_add_exchanges_ingredients_for_results_or_changes_nothing) {
  auto* bag = Registered("Inventory", 1);
  bag->SetItem(0, Item(ItemName::Resources_PineLogs, 2));
  const std::vector<ItemAmountRow> logs{{db->Item(ItemName::Resources_PineLogs), 2}};
  EXPECT_TRUE(InventoryManager::CanRemoveItemsThenAdd({Item(ItemName::Resources_PineBoard, 3)}, logs));
  EXPECT_FALSE(InventoryManager::RemoveItemsThenAdd({Item(ItemName::Resources_PineBoard, 3)},
                                                    {{db->Item(ItemName::Resources_PineLogs), 3}}));
  EXPECT_EQ(bag->GetItemCount(static_cast<uint32_t>(ItemName::Resources_PineLogs)), 2u);
  EXPECT_TRUE(InventoryManager::RemoveItemsThenAdd({Item(ItemName::Resources_PineBoard, 3)}, logs));
  EXPECT_EQ(bag->GetItemCount(static_cast<uint32_t>(ItemName::Resources_PineBoard)), 3u);
  EXPECT_EQ(bag->GetItemCount(static_cast<uint32_t>(ItemName::Resources_PineLogs)), 0u);
}

TEST_F(InventoryManagerTest, a_removed_collection_no_longer_counts_after_a_scene_load) {
  auto* kept = Registered("Inventory", 2);
  auto* gone = Registered("Gone", 2);
  kept->SetItem(0, Item(ItemName::Food_Water, 1));
  gone->SetItem(0, Item(ItemName::Food_Water, 4));
  // Only the kept collection and the manager survive the load. The other collection goes away with
  // its scene, and its 4 units must vanish from the count, which would otherwise be 5.
  engine.KeepAcrossScenes(kept->gameObject());
  engine.KeepAcrossScenes(manager->gameObject());
  Frames(1);
  engine.Scenes().Register("Next", [](engine::Engine&) {});
  ASSERT_TRUE(engine.Scenes().LoadScene("Next"));
  Frames(1);
  EXPECT_EQ(InventoryManager::GetItemCount(ItemName::Food_Water, false), 1u);
  EXPECT_EQ(InventoryManager::GetLootToCollections().size(), 1u);
}

TEST_F(InventoryManagerTest, pausing_writes_whether_the_inventory_is_full) {
  auto* bag = Registered("Inventory", 2);
  bag->SetItem(0, Item(ItemName::Food_Water, 1));
  // WasInventoryLoaded returns a reference to a shared flag. It is raised by hand here, and the
  // pause is expected to lower it again.
  WasInventoryLoaded() = true;
  Frames(1);
  engine.Pause(true);
  // The default of -1 differs from both results, so a value that was not written cannot pass as
  // "not full". One free slot of two gives 0; with both filled, the preference reads 1 after
  // resuming.
  EXPECT_EQ(GP_PlayerPrefs::GetInt("IsInventoryFull", -1), 0);
  EXPECT_FALSE(WasInventoryLoaded());
  bag->SetItem(1, Item(ItemName::Food_Soda, 1));
  engine.Pause(false);
  EXPECT_EQ(GP_PlayerPrefs::GetInt("IsInventoryFull", -1), 1);
}

TEST_F(InventoryManagerTest, the_collection_objects_parent_sits_under_the_manager) {
  ASSERT_NE(manager->collectionObjectsParent(), nullptr);
  engine::GameObject* parent = engine::GameObject::Find("Managers/__COLLECTION_OBJECTS");
  EXPECT_NE(parent, nullptr);
}

class InventoryManagerBlueprintTest : public InventoryManagerTest {
 protected:
  InventoryManagerBlueprintTest() {
    // resize leaves new entries null and keeps the existing ones, so the loop fills just the gaps.
    // Add uses the category value as an index into this list and dereferences the entry without a
    // check.
    db->craftingCategories.resize(7);
    for (auto& c : db->craftingCategories) {
      if (!c) c = std::make_shared<CraftingCategory>();
    }
    Add(BlueprintCategory::Building, "Wall", 1, true);
    Add(BlueprintCategory::Building, "Gate", 2, false);
    Add(BlueprintCategory::Furniture, "Gate", 0, true);
    Add(BlueprintCategory::Mechanism, "Generator", 0, false);
  }
  void Add(BlueprintCategory category, const std::string& name, int32_t level, bool learned) {
    auto b = std::make_shared<CraftingBlueprint>();
    // With this switched off, name() answers with customName, which the lookups by name rely on.
    b->useItemResultNameAndDescription = false;
    b->customName = name;
    b->level = level;
    b->playerLearnedBlueprint = learned;
    db->craftingCategories[static_cast<size_t>(category)]->blueprints.push_back(b);
  }
};

TEST_F(InventoryManagerBlueprintTest, answer_the_learned_the_levelled_and_the_named_blueprints) {
  // GetBlueprints counts learned entries, so Wall alone remains. GetBuildingBlueprints includes
  // unlearned ones and gives 2, and its argument 2 filters out Wall, which has level 1.
  EXPECT_EQ(InventoryManager::GetBlueprints(BlueprintCategory::Building).size(), 1u);
  EXPECT_EQ(InventoryManager::GetBuildingBlueprints().size(), 2u);
  ASSERT_EQ(InventoryManager::GetBuildingBlueprints(2).size(), 1u);
  EXPECT_EQ(InventoryManager::GetBuildingBlueprints(2)[0]->name(), "Gate");
  EXPECT_EQ(InventoryManager::GetFurnitureBlueprints().size(), 1u);
  EXPECT_EQ(InventoryManager::GetMechanismBlueprints().size(), 1u);
  // Two blueprints are called Gate, and the lookup must return the very object of the building
  // category. It also searches beyond buildings, as the generator shows, and returns null for an
  // unknown name.
  EXPECT_EQ(InventoryManager::GetBuildingBlueprint("Gate"), InventoryManager::GetBuildingBlueprints(2)[0])
      << "building comes before furniture";
  EXPECT_EQ(InventoryManager::GetBuildingBlueprint("Generator")->name(), "Generator");
  EXPECT_EQ(InventoryManager::GetBuildingBlueprint("Nothing"), nullptr);
}

}  // namespace
