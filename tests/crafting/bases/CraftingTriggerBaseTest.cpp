// The station trigger base: which craft queue a trigger receives under its share setting, and
// the station's items shown in the window by reference.
#include <gtest/gtest.h>

#include "crafting/CraftingScene.h"
#include "crafting/bases/CraftingTriggerBase.h"
#include "support/CaseName.h"

namespace {

using Velkin::Pallimor::CraftingProgressShareSetting;

// Checks how crafting stations are tied to craft queues and to the one window that displays them.
// The parameterised suite creates three stations under one share setting, two of the same category
// and one of another, and compares the addresses of their queues. The other tests open and close a
// station to follow its items through the window's grid, or create one while the manager has no
// crafting window.
struct ShareCase {
  const char* what;
  CraftingProgressShareSetting setting;
  bool sameCategoryShares, otherCategoryShares;
};

class CraftingTriggerBaseTest : public vorlane::testing::CraftingScene {
 protected:
  CraftingTriggerBaseTest() { StationWindow(); }
};

class CraftingTriggerBaseShareTest : public CraftingTriggerBaseTest,
                                     public ::testing::WithParamInterface<ShareCase> {};

// Two pointer comparisons tell the settings apart: neither pair is equal by default, only the
// carpentry pair is equal per category, and both are equal with a single instance.
TEST_P(CraftingTriggerBaseShareTest, a_trigger_receives_the_queue_its_setting_names) {
  const auto setting = GetParam().setting;
  auto* first = Station("Table 1", BlueprintCategory::CarpentryTable, setting);
  auto* second = Station("Table 2", BlueprintCategory::CarpentryTable, setting);
  auto* fire = Station("Fire 1", BlueprintCategory::Bonfire, setting);
  ASSERT_NE(first->progressContainer(), nullptr);
  EXPECT_EQ(first->progressContainer() == second->progressContainer(), GetParam().sameCategoryShares);
  EXPECT_EQ(first->progressContainer() == fire->progressContainer(), GetParam().otherCategoryShares);
  // A queue that belongs to one station carries the instance id of that station's game object.
  if (setting == CraftingProgressShareSetting::Default) {
    EXPECT_EQ(first->progressContainer()->instanceID, first->gameObject().InstanceId());
    EXPECT_EQ(second->progressContainer()->instanceID, second->gameObject().InstanceId());
  }
  if (setting == CraftingProgressShareSetting::ForceSingleInstancePerCategory) {
    EXPECT_NE(first->RegistryKey(), fire->RegistryKey());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CraftingTriggerBaseShareTest,
    ::testing::Values(
        ShareCase{"by_default_each_its_own", CraftingProgressShareSetting::Default, false, false},
        ShareCase{"one_per_class_and_category", CraftingProgressShareSetting::ForceSingleInstancePerCategory,
                  true, false},
        ShareCase{"one_for_all", CraftingProgressShareSetting::ForceSingleInstance, true, true}),
    vorlane::testing::CaseNames([](const ShareCase& c) { return c.what; }));

// Opening puts the station's own item objects into the window's grid, so the pointers match.
// Changes made there reach the station while the window is still open, and closing must neither
// lose the 3 logs nor leave the window taking inputs from the station's collection.
TEST_F(CraftingTriggerBaseTest, the_window_shows_the_stations_items_themselves_and_writes_changes_back) {
  Inventory();
  auto* table = Station("Table 1", BlueprintCategory::CarpentryTable);
  Frames(1);
  auto logs = Put(table->craftingItemsCollection.Get(), 0, ItemName::Resources_OakLogs, 3);
  Open(table);
  EXPECT_EQ((*WindowGrid())[0]->item(), logs) << "by reference, not a copy";
  WindowGrid()->SetItem(2, Item(ItemName::Resources_Rope), true);
  EXPECT_EQ(StackAt(table->craftingItemsCollection.Get(), 2), 1u) << "a set slot is written back at once";
  Close(table);
  EXPECT_FALSE(window->window()->isVisible());
  EXPECT_EQ(table->craftingItemsCollection->GetItemCount(static_cast<uint32_t>(ItemName::Resources_OakLogs)),
            3u);
  EXPECT_EQ(window->overrideRemoveItemsFromCollection.Get(), nullptr);
}

TEST_F(CraftingTriggerBaseTest, a_trigger_without_a_window_warns) {
  // Cleared before the station is created, since both warnings are expected from its creation
  // alone; the fixture has already set up a window.
  manager->craftingLayout = nullptr;
  Station("Table 1", BlueprintCategory::CarpentryTable);
  EXPECT_TRUE(services.LogLines().Contains("Crafting trigger in scene, but no crafting window found"));
  EXPECT_TRUE(
      services.LogLines().Contains("Crafting trigger created but no CraftingStandardUI found in scene"));
}

}  // namespace
