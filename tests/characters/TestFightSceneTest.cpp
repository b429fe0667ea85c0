// The fight yard played from its scene file through Detour, physics and the animators: the
// player's held attack kills the nearest zombie, its marked target; a second one hunts the player
// down with the Hit events of its bite, the corpse box keeps what the player carried, the death
// pop-up comes, the drone revives the player and the enemies walk home.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/EnemyMovementController.h"
#include "characters/FaunaCharacterController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/PointerEventData.h"
#include "hud/Status.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/triggers/BoxTrigger.h"
#include "platform/Services.h"
#include "player/DroneController.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "player/ResourceController.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace {

using State = BaseMovementController::CharacterState;

class TestFightSceneTest : public vorlane::testing::EngineFixture {
 protected:
  TestFightSceneTest() {
    vorlane::testing::UseShippedContent(engine);
    database = vorlane::testing::LoadShippedItemDatabase();
    engine::GameObject* kept = engine.CreateObject("GameManager");
    manager = kept->AddComponent<GameManager>();
    engine.KeepAcrossScenes(*kept);
    EXPECT_TRUE(engine.Scenes().LoadScene("TestFight"));
    Frames(1, kFrame);
    player = PlayerMainCharacterController::Instance();
    near = Enemy("NearZombie");
    hunter = Enemy("Hunter");
    // What the player carries: the scene cannot set up the inventory manager yet.
    auto* managers = engine.CreateObject("Managers");
    managers->AddComponent<Velkin::Pallimor::ItemManager>()->database = database;
    managers->AddComponent<Velkin::Pallimor::InventoryManager>();
    bag = engine.CreateObject("Inventory")->AddComponent<Velkin::Pallimor::ItemCollectionBase>();
    bag->collectionName = "Inventory";
    bag->Resize(30, false);
    Velkin::Pallimor::InventoryManager::AddInventoryCollection(bag, 0);
  }
  static EnemyCharacterController* Enemy(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? object->GetComponent<EnemyCharacterController>() : nullptr;
  }
  static EnemyMovementController& Mover(EnemyCharacterController* e) {
    return *e->gameObject().GetComponent<EnemyMovementController>();
  }
  static bool Marked(const engine::Component* c) {
    auto* marker = c->gameObject().GetComponent<ResourceController>();
    return marker->spriteMarker && marker->spriteMarker->Enabled();
  }
  void Carry(ItemName name, uint32_t amount) {
    auto item = database->Item(name)->Clone();
    item->currentStackSize(amount);
    bag->AddItem(item);
  }

  static constexpr float kFrame = 1.0f / 30;
  platform::fakes::PlatformTestServices services;
  std::shared_ptr<Velkin::Pallimor::ItemDatabase> database;
  GameManager* manager = nullptr;
  PlayerMainCharacterController* player = nullptr;
  EnemyCharacterController* near = nullptr;
  EnemyCharacterController* hunter = nullptr;
  Velkin::Pallimor::ItemCollectionBase* bag = nullptr;
};

TEST_F(TestFightSceneTest, a_fight_to_the_death_and_back) {
  ASSERT_NE(player, nullptr);
  ASSERT_NE(near, nullptr);
  ASSERT_NE(hunter, nullptr);
  Carry(ItemName::Food_Water, 10);
  Carry(ItemName::Food_Water, 3);  // a second stack of the same item
  Carry(ItemName::Food_Meat, 2);

  // The nearest zombie is the target, notices the player and is killed.
  ASSERT_TRUE(FramesUntil([&] { return Marked(near); }, 30, kFrame));
  EXPECT_FALSE(Marked(hunter));
  ASSERT_TRUE(FramesUntil([&] { return Mover(near).isHunting; }, 60, kFrame));
  int died = 0;
  auto listening = platform::Current().Events().StartListening("EnemyDied", [&] { ++died; });
  const int experience = manager->Experience();
  // The attack button held: the player swings at its target until it falls.
  engine::PointerEventData pointer;
  Status::Instance()->OnAttackButtonDown(pointer);
  ASSERT_TRUE(FramesUntil([&] { return Mover(near).State == State::Dead; }, 30 * 60, kFrame))
      << "health " << near->Health();
  Status::Instance()->OnAttackButtonUp(pointer);
  EXPECT_EQ(died, 1);
  EXPECT_EQ(manager->Experience(), experience + 10);
  EXPECT_TRUE(near->LootContainer->ActiveSelf());
  EXPECT_EQ(player->HuntingEnemiesCount(), 0);

  // Towards the hunter: it notices the player, chases and bites until the player dies.
  auto& input = engine.Module<engine::Input>();
  input.SetAxis("Vertical", -1);
  input.SetAxis("Horizontal", -1);
  ASSERT_TRUE(FramesUntil([&] { return Mover(hunter).isHunting; }, 300, kFrame));
  input.SetAxis("Vertical", 0);
  input.SetAxis("Horizontal", 0);
  EXPECT_EQ(player->HuntingEnemiesCount(), 1);
  ASSERT_TRUE(
      FramesUntil([&] { return player->MovementController()->State == State::Dead; }, 30 * 120, kFrame))
      << "hp " << manager->HP();
  EXPECT_GT(hunter->TotalDealtDamage, 0);

  // The corpse box keeps every carried stack.
  auto* corpse = engine::GameObject::Find("Corpse");
  ASSERT_NE(corpse, nullptr);
  auto* box = corpse->GetComponent<Velkin::Pallimor::BoxTrigger>();
  EXPECT_EQ(box->items().size(), 3u);
  // "Corpse", the day's date and a number below 1000, so corpses of one day rarely share a name.
  const std::string prefix = "Corpse" + std::to_string(manager->GetCurrentDate());
  const std::string name = box->uniqueName();
  ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
  const std::string number = name.substr(prefix.size());
  ASSERT_FALSE(number.empty()) << name;
  ASSERT_LE(number.size(), 3u) << name;
  EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << name;
  uint32_t water = 0;
  for (const auto& item : box->items()) {
    if (item && item->ID() == static_cast<uint32_t>(ItemName::Food_Water)) water += item->currentStackSize();
  }
  EXPECT_EQ(water, 13u);

  // The pop-up after 2.5 s; the revival through the drone.
  Status* hud = Status::Instance();
  Frames(70, kFrame);
  EXPECT_FALSE(hud->deathPopUp->ActiveSelf());
  Frames(10, kFrame);
  EXPECT_TRUE(hud->deathPopUp->ActiveSelf());
  EXPECT_EQ(player->HuntingEnemiesCount(), 0);
  hud->ReanimateStart();
  EXPECT_FALSE(hud->deathPopUp->ActiveSelf());
  ASSERT_NE(engine.FindObjectOfType<DroneController>(), nullptr);
  ASSERT_TRUE(
      FramesUntil([&] { return player->MovementController()->State != State::Dead; }, 30 * 6, kFrame));
  EXPECT_FLOAT_EQ(manager->HP(), 100);
  EXPECT_FALSE(corpse->ActiveSelf());

  // The hunter went home and nothing hunts.
  EXPECT_TRUE(FramesUntil(
      [&] { return engine::math::Distance(hunter->transform().Position(), hunter->StartPosition) <= 0.6f; },
      30 * 30, kFrame));
  EXPECT_EQ(player->HuntingEnemiesCount(), 0);
}

}  // namespace
