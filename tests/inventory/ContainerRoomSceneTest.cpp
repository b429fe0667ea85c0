// The container room played frame by frame from its scene file: walk through the radiation
// zone, open the looted chest, take an item.
#include <gtest/gtest.h>

#include <filesystem>

#include "crafting/BoxUI.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/stats/StatsProvider.h"
#include "inventory/triggers/BoxTrigger.h"
#include "inventory/triggers/Trigger.h"
#include "inventory/windows/UIWindow.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

using Velkin::Pallimor::InventoryManager;

// Loads the real scene file and keeps pointers to its main objects. The managers are made in the
// constructor, the rest is found by name in Load, which a test has to call first.
class ContainerRoomSceneTest : public vorlane::testing::EngineFixture {
 protected:
  ContainerRoomSceneTest() {
    const std::filesystem::path content = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";
    // The scene brings its item manager and database; these managers come before it.
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    // Loading a scene would otherwise clear away the managers made before it.
    engine.KeepAcrossScenes(*managers);
    managers->AddComponent<Velkin::General::PlayerManager>();
    manager = managers->AddComponent<InventoryManager>();
    engine.Scenes().ContentRoot(content);
    engine.Templates().ContentRoot(content);
  }

  // Queues the random draws, loads the scene and looks up its objects. A failed ASSERT leaves only
  // this method, so the caller must check HasFatalFailure before using the pointers.
  void Load() {
    // Fill table draw 0.5 of weight 4 gives 2 places; then water (stack 2.6 -> 2) and rope
    // (pick 0.9 of the remaining weight 2, stack 4.2 -> 4), both new.
    for (float draw : {0.5f, 0.1f, 2.6f, 0.0f, 0.9f, 4.2f, 0.0f}) services.Random().QueueFloat(draw);
    ASSERT_TRUE(engine.Scenes().LoadScene("ContainerRoom"));
    ASSERT_NE(Velkin::Pallimor::ItemManager::instance(), nullptr);
    database = Velkin::Pallimor::ItemManager::instance()->database;
    ASSERT_NE(database, nullptr);
    // The window belongs to the scene, so the manager can be given it only after loading.
    manager->box = engine::GameObject::Find("BoxWindow");
    hero = engine::GameObject::Find("Player");
    ASSERT_NE(hero, nullptr);
    player = hero->GetComponent<Velkin::Pallimor::InventoryPlayer>();
    ASSERT_TRUE(player->stats.ContainsStat("Player", "Health")) << "prepared at the player's creation";
    inventory = engine::GameObject::Find("Inventory")->GetComponent<Velkin::Pallimor::ItemCollectionBase>();
    // The scene's inventory is registered with the manager so that the manager's item count at the
    // end of the test includes it.
    InventoryManager::AddInventoryCollection(inventory, 0);
    chest = engine::GameObject::Find("Chest")->GetComponent<Velkin::Pallimor::BoxTrigger>();
    box = engine::GameObject::Find("BoxWindow")->GetComponent<Velkin::Pallimor::BoxUI>();
    Frames(1);
  }
  // Moves the player to x in steps of 0.25 per frame.
  void WalkTo(float x) {
    // The step is clamped, so the last one lands on x instead of passing it. A frame follows each
    // step, which lets the triggers see the player on the way; from -3 to 1 this takes 16 frames.
    glm::vec3 p = hero->transform().Position();
    while (std::abs(p.x - x) > 1e-4f) {
      p.x += std::clamp(x - p.x, -0.25f, 0.25f);
      hero->transform().Position(p);
      Frames(1);
    }
  }
  // Looks the stat up anew on each call, so it gives the present value.
  float Radiation() { return player->stats.Get("Player", "Radiation")->currentValue(); }

  platform::fakes::PlatformTestServices services;
  std::shared_ptr<Velkin::Pallimor::ItemDatabase> database;
  InventoryManager* manager = nullptr;
  engine::GameObject* hero = nullptr;
  Velkin::Pallimor::InventoryPlayer* player = nullptr;
  Velkin::Pallimor::ItemCollectionBase* inventory = nullptr;
  Velkin::Pallimor::BoxTrigger* chest = nullptr;
  Velkin::Pallimor::BoxUI* box = nullptr;
};

TEST_F(ContainerRoomSceneTest, walking_through_the_zone_opening_the_chest_and_taking_an_item) {
  Load();
  // Stops here if Load gave up early, since the pointers below could still be null.
  ASSERT_TRUE(!HasFatalFailure());
  ASSERT_EQ(chest->items().size(), 2u) << "the loot was drawn when the scene was created";
  auto* trigger = chest->gameObject().GetComponent<Velkin::General::Trigger>();
  EXPECT_FALSE(trigger->Use()) << "the chest is out of reach at the start";

  // The radiation is compared with this starting value, so the test does not depend on what the
  // player begins with.
  const float before = Radiation();
  WalkTo(-3);
  // 150 frames for 2.5 s means 60 frames per second, so the expected radiation depends on the
  // fixture's frame time.
  Frames(150);  // 2.5 s inside
  WalkTo(1);
  // The rise is 10 + 4 + 2 = 16, the same 16 the last check of this test expects.
  EXPECT_FLOAT_EQ(Radiation(), before + 10 + 2 * 2 + 2);

  // The same call failed at the start. It succeeds now because the walk to x = 1 brought the
  // player within reach.
  ASSERT_TRUE(trigger->Use());
  ASSERT_TRUE(box->window()->isVisible());
  EXPECT_EQ(box->GetItemCount(static_cast<uint32_t>(ItemName::Food_Water)), 2u);
  EXPECT_EQ(box->GetItemCount(static_cast<uint32_t>(ItemName::Resources_Rope)), 4u);

  auto water = box->Find(static_cast<uint32_t>(ItemName::Food_Water));
  // The item is taken out of the box before it goes into the inventory, so it is never held by two
  // collections at once.
  ASSERT_TRUE(box->RemoveItem(water));
  ASSERT_TRUE(inventory->AddItem(water));
  // Hiding the window ends the use of the chest. The frame after it lets the trigger notice before
  // isInUse is checked.
  box->window()->Hide();
  Frames(1);
  EXPECT_FALSE(trigger->isInUse());
  EXPECT_EQ(InventoryManager::GetItemCount(ItemName::Food_Water, false), 2u);
  // The chest's list may hold null places, so the items are counted one by one instead of taking
  // its size. Two were drawn and one was taken, which leaves 1.
  size_t left = 0;
  for (const auto& item : chest->items()) left += item != nullptr;
  EXPECT_EQ(left, 1u);
  EXPECT_FLOAT_EQ(Radiation(), before + 16) << "nothing changes away from the zone";
}

}  // namespace
