// The workshop played from its scene file on the SQLite store: the player opens the carpentry
// table, drags oak logs into its grid, closes it and leaves mid-cycle; the clock jumps 1000 s;
// the game starts again on the same store, and back at the table the finished cycles are
// crafted at once, the boards are dragged into the inventory and the running cycle is finished
// for gold.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "crafting/CraftingLayout.h"
#include "crafting/CraftingWindowLayout.h"
#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "inventory/collections/CollectionSlot.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/PlatformSqliteServices.h"

namespace {

using Tessaro::Inventory::CraftingLayout;
using Tessaro::Inventory::CraftingWindowLayout;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemCollectionBase;

constexpr float kWorkshopFrame = 0.25f;

class WorkshopSceneTest : public ::testing::Test {
 protected:
  // A fresh start of the game on the store as it stands, in the workshop.
  void Start() {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    engine::Engine& e = *engine_;
    const std::filesystem::path source(VORLANE_SOURCE_DIR);
    e.Scenes().ContentRoot(source / "tests" / "crafting" / "data");
    e.Templates().ContentRoot(source / "content");
    e.Module<engine::Resources>().ContentRoot(source / "content");
    e.Module<engine::Screen>().SetResolution(1920, 1080);
    e.Module<engine::EventSystem>().ReadsInput(false);
    engine::GameObject* kept = engine::GameObject::Create("GameManager");
    e.KeepAcrossScenes(*kept);
    game = kept->AddComponent<GameManager>();
    ASSERT_TRUE(e.Scenes().LoadScene("Workshop"));
    Play(kWorkshopFrame);
    table = engine::GameObject::Find("CarpentryTable")->GetComponent<CraftingLayout>();
    window = InventoryManager::instance()->craftingLayout.Get();
    inventory = engine::GameObject::Find("InventoryWindow")->GetComponent<ItemCollectionBase>();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(window, nullptr);
  }
  // Game time and the wall clock pass together.
  void Play(float seconds) {
    for (float t = 0; t < seconds; t += kWorkshopFrame) {
      services.Clock().Advance(std::chrono::milliseconds(250));
      playedMs += 250;
      engine_->Step(kWorkshopFrame);
    }
  }
  glm::vec2 Centre(ItemCollectionBase* grid, uint32_t slot) {
    auto* shown = dynamic_cast<Velkin::Pallimor::CollectionSlot*>((*grid)[slot]);
    auto* view = dynamic_cast<Velkin::Pallimor::ItemCollectionSlotUI*>(shown->view());
    return view->screenSpaceRect().Center();
  }
  void DragSlot(ItemCollectionBase* from, uint32_t fromSlot, ItemCollectionBase* to, uint32_t toSlot) {
    auto& events = engine_->Module<engine::EventSystem>();
    events.PointerMove(Centre(from, fromSlot));
    events.Drag(Centre(from, fromSlot), Centre(to, toSlot), 6);
    Play(kWorkshopFrame);
  }
  uint32_t Count(ItemCollectionBase* grid, ItemName name) {
    return grid->GetItemCount(static_cast<uint32_t>(name));
  }
  ItemCollectionBase* Grid() { return window->mainItemsCollection.Get(); }
  ItemCollectionBase* Rewards() { return window->storeRewardUIItemsInCollection.Get(); }

  platform::fakes::PlatformSqliteServices services;
  std::unique_ptr<engine::Engine> engine_;
  GameManager* game = nullptr;
  CraftingLayout* table = nullptr;
  CraftingWindowLayout* window = nullptr;
  ItemCollectionBase* inventory = nullptr;
  int64_t playedMs = 0;  // wall time passed since the store was opened
};

TEST_F(WorkshopSceneTest, cycles_finished_while_away_are_crafted_when_the_table_is_opened_again) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  auto logs = Velkin::Pallimor::ItemManager::instance()->database->Item(ItemName::Resources_OakLogs)->Clone();
  logs->currentStackSize(10);
  ASSERT_TRUE(inventory->AddItem(logs));
  game->SaveGold(10);

  ASSERT_TRUE(table->trigger->Use());
  ASSERT_TRUE(window->window()->isVisible());
  EXPECT_EQ(window->uniqueName, "Carpentry 1");
  DragSlot(inventory, 0, Grid(), 0);
  EXPECT_EQ(Count(table->craftingItemsCollection.Get(), ItemName::Resources_OakLogs), 10u);
  ASSERT_NE(window->currentBlueprint, nullptr) << "the result shows";
  Play(1);
  EXPECT_GT(window->blueprintItemResultContainer->ChildCount(), 0u);
  ASSERT_TRUE(table->isCrafting);
  const std::string timerBefore = window->timer->text;
  Play(30);
  EXPECT_NE(window->timer->text, timerBefore) << "the timer runs";
  EXPECT_EQ(window->timer->text, "1 m 29 s");
  ASSERT_TRUE(table->trigger->UnUse());
  EXPECT_FALSE(window->window()->isVisible());
  const int32_t start = GP_PlayerPrefs::GetInt("Carpentry 1_Dat", 0);
  ASSERT_NE(start, 0);

  // Leaving: the containers are saved and the store flushed; then the app is gone.
  game->SaveInventory();
  engine_.reset();
  // A fresh device clock reads where the first one started: it is brought to the time the game
  // was left, and 1000 s on.
  services.Reopen();
  services.Clock().Advance(std::chrono::milliseconds(playedMs) + std::chrono::seconds(1000));

  Start();
  ASSERT_FALSE(HasFatalFailure());
  Play(3);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 0u)
      << "a station does nothing until it is opened";
  EXPECT_EQ(Count(table->craftingItemsCollection.Get(), ItemName::Resources_OakLogs), 10u);

  ASSERT_TRUE(table->trigger->Use());
  Play(kWorkshopFrame);
  // 1035 s since the running cycle began: 8 cycles of 120 s, 75 s into the ninth.
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 16u);
  EXPECT_EQ(Count(table->craftingItemsCollection.Get(), ItemName::Resources_OakLogs), 2u);
  EXPECT_EQ(Count(Rewards(), ItemName::Resources_OakBoard), 16u);
  EXPECT_EQ(GP_PlayerPrefs::GetInt("Carpentry 1_Dat", 0), game->GetCurrentDate() - 75);

  DragSlot(Rewards(), 0, inventory, 5);
  EXPECT_EQ(InventoryManager::GetItemCount(ItemName::Resources_OakBoard, false), 16u);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 0u)
      << "what left the window's result slot left the table";

  ASSERT_TRUE(table->isCrafting);
  EXPECT_EQ(window->costSpeedUp->text, "2");
  window->speedUpButton->Press();
  EXPECT_FLOAT_EQ(game->gold(), 8);
  Play(kWorkshopFrame);
  EXPECT_EQ(Count(table->craftingRewardItemsCollection.Get(), ItemName::Resources_OakBoard), 2u);
  EXPECT_EQ(Count(table->craftingItemsCollection.Get(), ItemName::Resources_OakLogs), 1u);
}

}  // namespace
