// The test bunker played from its scene file through Detour, physics and the animators: the
// bot spawner drops a survivor near the player, who draws its gear, shoots, is killed, falls as
// a ragdoll and leaves that gear in its loot box; the player walks over the stakes, through the
// puffing pipes and the electric zone, switches the trap off, powers the generator whose portal
// lets out hunting monsters, opens the boss door: the laser wall slides across and stays lit,
// the boss comes, dies, and the door opens again while the wall slides home and cycles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/Enemies/Mutant_Bunker01_Fight.h"
#include "characters/EnemyMovementController.h"
#include "characters/Hazards/ElectricTrapObject.h"
#include "characters/Hazards/LazerController.h"
#include "characters/Hazards/PortalTrap.h"
#include "characters/Hazards/SmokePipeEffect.h"
#include "characters/Spawners/BotSpawn.h"
#include "characters/Survivors/SurvivorCharacterController.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/ItemName.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/doors/DoorObject.h"
#include "locations/machines/GeneratorObject.h"
#include "player/PlayerMainCharacterController.h"
#include "quests/RepairUI.h"
#include "startup/records/SaverLoaderZombie.h"
#include "startup/state/GameManager.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"
#include "support/WalkWithStick.h"

namespace {

using State = BaseMovementController::CharacterState;

class TestBunkerSceneTest : public vorlane::testing::EngineFixture {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  TestBunkerSceneTest() {
    vorlane::testing::UseShippedContent(engine);
    engine::GameObject* kept = engine.CreateObject("GameManager");
    manager = kept->AddComponent<GameManager>();
    engine.KeepAcrossScenes(*kept);
    EXPECT_TRUE(engine.Scenes().LoadScene("TestBunker"));
    Frames(1, kFrame);
    player = PlayerMainCharacterController::Instance();
  }
  template <class T>
  static T* Find(const char* name) {
    engine::GameObject* o = engine::GameObject::Find(name);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }
  glm::vec3 At() const { return player->transform().Position(); }
  // Walks with the stick towards a point of the floor until within a third of a unit.
  bool WalkTo(glm::vec3 to) {
    return vorlane::testing::WalkWithStick(engine, player->gameObject(), to, 0.35f, kFrame);
  }
  float Lost() const { return 100.0f - manager->HP(); }
  // As a survivor restored with the location would: this visit's bot counts as come.
  static void NoBot() {
    if (auto* spawner = Find<BotSpawn>("BotSpawn")) spawner->spawned = true;
  }
  static std::vector<engine::GameObject*> Named(const std::string& name) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* o : engine::GameObject::FindAllWithTag("Enemy")) {
      if (o->ActiveInHierarchy() && o->Name() == name) found.push_back(o);
    }
    return found;
  }

  platform::fakes::PlatformTestServices services;
  vorlane::testing::DiagnosticsRecorder diagnostics;
  GameManager* manager = nullptr;
  PlayerMainCharacterController* player = nullptr;
};

TEST_F(TestBunkerSceneTest,
       the_bot_spawner_drops_a_survivor_who_shoots_dies_as_a_ragdoll_and_leaves_its_gear) {
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(FramesUntil([&] { return !Named("Survivor(Clone)").empty(); }, 30 * 3, kFrame));
  EXPECT_GE(engine.Time().TimeSinceLevelLoad(), 2) << "after the row's delay";
  engine::GameObject* object = Named("Survivor(Clone)").front();
  Frames(1, kFrame);  // its first frame dresses it
  const glm::vec3 offset = object->transform().Position() - At();
  EXPECT_TRUE(offset.x >= -20.5f && offset.x <= 0.5f && offset.z >= -0.5f && offset.z <= 20.5f)
      << offset.x << " " << offset.z;
  auto* bot = object->GetComponent<SurvivorCharacterController>();
  ASSERT_NE(bot, nullptr);
  // The gear drawn by the seeded generator, the rifle from the template's override.
  EXPECT_EQ(bot->WeaponID, static_cast<uint32_t>(ItemName::Weapons_AK47));
  ASSERT_FALSE(bot->items.empty());
  ASSERT_TRUE(bot->lootBox);
  EXPECT_EQ(bot->lootBox->items(), bot->items) << "the loot box offers the very gear it wears";
  EXPECT_TRUE(bot->partsHolder);
  // It hunts the player from where it stands and shoots.
  ASSERT_TRUE(FramesUntil([&] { return bot->TotalDealtDamage > 0; }, 30 * 20, kFrame))
      << "hp " << manager->HP();
  EXPECT_LT(manager->HP(), 100);
  const auto bodies = bot->appearanceGO->GetComponentsInChildren<engine::Rigidbody>(true);
  ASSERT_FALSE(bodies.empty());
  for (auto* body : bodies) EXPECT_TRUE(body->isKinematic);
  bot->TakeDamage(100000, DamageType::Hit);
  EXPECT_EQ(bot->MovementController()->State, State::Dead);
  EXPECT_FALSE(bot->animator->Enabled()) << "a ragdoll now";
  for (auto* body : bodies) EXPECT_FALSE(body->isKinematic);
  Frames(30, kFrame);
  EXPECT_TRUE(bot->LootContainer->ActiveSelf());
  // The open box holds that gear: the same items with their wear.
  std::vector<std::pair<uint32_t, int32_t>> worn, offered;
  for (const auto& item : bot->items) worn.emplace_back(item->ID(), item->durability());
  for (const auto& item : bot->lootBox->items()) {
    if (item) offered.emplace_back(item->ID(), item->durability());
  }
  EXPECT_EQ(offered, worn);
  EXPECT_NE(std::find(offered.begin(), offered.end(), worn.back()), offered.end());
  EXPECT_EQ(worn.back().first, static_cast<uint32_t>(ItemName::Weapons_AK47)) << "the rifle last";
  EXPECT_EQ(player->HuntingEnemiesCount(), 0);
  for (const auto& line : diagnostics.lines) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

TEST_F(TestBunkerSceneTest, the_hazards_the_portal_and_the_boss_fight) {
  ASSERT_NE(player, nullptr);
  NoBot();
  ASSERT_FLOAT_EQ(Lost(), 0);

  // The stakes: one blow as the player steps on them, none while he stands.
  ASSERT_TRUE(WalkTo({-8, 0, -8}));
  Frames(60, kFrame);
  EXPECT_FLOAT_EQ(Lost(), 10);
  ASSERT_TRUE(WalkTo({-8, 0, -4}));

  // The pipes: the first puffs as the player comes near, 6 a second while he stands in it.
  auto* pipes = Find<SmokePipeEffect>("SmokePipes");
  ASSERT_NE(pipes, nullptr);
  ASSERT_TRUE(WalkTo({-8, 0, 2}));
  EXPECT_TRUE(pipes->isShow);
  Frames(30 * 4, kFrame);
  const float smoke = Lost() - 10;
  EXPECT_GE(smoke, 12) << "a puff lasts 2 to 3 s";
  EXPECT_LE(smoke, 18);
  EXPECT_FLOAT_EQ(smoke / 6, static_cast<float>(static_cast<int>(smoke / 6)));
  ASSERT_TRUE(WalkTo({0, 0, 2}));
  EXPECT_FALSE(pipes->isShow);
  const float afterPipes = Lost();

  // The electric zone hurts until the trap is repaired; it stays off.
  auto* trap = Find<ElectricTrapObject>("ElectricTrap");
  ASSERT_NE(trap, nullptr);
  EXPECT_TRUE(trap->IsBroken());
  ASSERT_TRUE(WalkTo({8, 0, 2}));
  Frames(45, kFrame);
  EXPECT_GE(Lost() - afterPipes, 12);
  // Used, the trap hands itself to the repair window, whose repair switches it off. (The
  // window's recipe is set as its trigger would set it; this one asks for nothing.)
  trap->ApplyIteraction();
  auto* repair = Velkin::Pallimor::InventoryManager::instance()->repair.Get();
  ASSERT_NE(repair, nullptr);
  EXPECT_EQ(repair->interactable.Get(), trap);
  repair->category = std::make_shared<Velkin::Pallimor::CraftingCategory>();
  repair->category->blueprints.push_back(std::make_shared<Velkin::Pallimor::CraftingBlueprint>());
  repair->category->blueprints.back()->_ID = 144;
  repair->category->blueprints.back()->playerLearnedBlueprint = true;
  repair->blueprintID = 144;
  repair->OnWindowShown();
  repair->Repair();
  EXPECT_TRUE(trap->isRepaired);
  const float afterTrap = Lost();
  Frames(90, kFrame);
  EXPECT_FLOAT_EQ(Lost(), afterTrap) << "the zone went with the repair";
  EXPECT_EQ(trap->gameObject().Tag(), "Untagged");

  // The generator's repair powers the portal: a monster comes out and hunts the player.
  auto* generator = Find<GeneratorObject>("Generator");
  ASSERT_NE(generator, nullptr);
  ASSERT_TRUE(WalkTo({6, 0, -6}));
  generator->ApplyIteraction();
  EXPECT_EQ(repair->interactable.Get(), generator);
  repair->Repair();
  EXPECT_FALSE(generator->canInteract);
  EXPECT_TRUE(Find<engine::ParticleSystem>("Smoke")->IsPlaying());
  Frames(2, kFrame);
  std::vector<engine::GameObject*> monsters = Named("Zombie(Clone)");
  ASSERT_EQ(monsters.size(), 1u);
  auto* monster = monsters.front()->GetComponent<EnemyCharacterController>();
  EXPECT_TRUE(monsters.front()->GetComponent<EnemyMovementController>()->isHunting);
  EXPECT_TRUE(monsters.front()->GetComponent<SaverLoaderZombie>()->notSave);
  EXPECT_EQ(player->HuntingEnemiesCount(), 1);
  // It walks out of the portal towards the player; only then does the second one come.
  ASSERT_TRUE(FramesUntil([&] { return Named("Zombie(Clone)").size() == 2; }, 30 * 10, kFrame));
  for (engine::GameObject* o : Named("Zombie(Clone)")) {
    o->GetComponent<EnemyCharacterController>()->TakeDamage(10000, DamageType::Hit);
  }
  EXPECT_EQ(monster->MovementController()->State, State::Dead);
  EXPECT_EQ(player->HuntingEnemiesCount(), 0);

  // The boss door: the wall slides across in 6 s and stays lit, the boss comes.
  auto* door = Find<DoorObject>("BossDoor");
  auto* fight = Find<Mutant_Bunker01_Fight>("BossDoor");
  auto* lazer = Find<LazerController>("LazerWall");
  ASSERT_TRUE(door && fight && lazer);
  EXPECT_FALSE(door->IsOpen());
  ASSERT_TRUE(WalkTo({0, 0, 10}));
  door->ApplyIteraction();
  ASSERT_TRUE(FramesUntil([&] { return door->IsOpen(); }, 45, kFrame)) << "a second after the use";
  std::vector<engine::GameObject*> bosses = Named("BunkerBoss(Clone)");
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_LT(engine::math::Distance(bosses.front()->transform().Position(), glm::vec3(0, 0, 26)), 0.5f);
  engine::GameObject* wall = engine::GameObject::Find("LazerWall");
  ASSERT_TRUE(FramesUntil([&] { return wall->transform().Position().x >= 0; }, 30 * 7, kFrame));
  EXPECT_FLOAT_EQ(wall->transform().Position().x, 0);
  Frames(30 * 10, kFrame);
  EXPECT_TRUE(lazer->isShown) << "lit for good during the fight";
  EXPECT_FLOAT_EQ(wall->transform().Position().x, 0);

  // The player shuts the door behind him as he walks into the fight.
  door->CloseDoor();
  auto* boss = bosses.front()->GetComponent<EnemyCharacterController>();
  boss->TakeDamage(100000, DamageType::Hit);
  EXPECT_LE(boss->Health(), 0);
  ASSERT_TRUE(FramesUntil([&] { return door->IsOpen(); }, 3, kFrame)) << "at the next physics step";
  EXPECT_TRUE(fight->bossDead);
  EXPECT_TRUE(lazer->Cycling());
  ASSERT_TRUE(FramesUntil([&] { return wall->transform().Position().x <= -8; }, 30 * 7, kFrame));
  EXPECT_FLOAT_EQ(wall->transform().Position().x, -8);
  EXPECT_TRUE(FramesUntil([&] { return !lazer->isShown; }, 30 * 9, kFrame)) << "home and cycling";
  EXPECT_FALSE(player->MovementController()->State == State::Dead);
  for (const auto& line : diagnostics.lines) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

TEST_F(TestBunkerSceneTest, stepping_into_the_dark_laser_wall_kills_the_moment_it_shows) {
  NoBot();
  auto* lazer = Find<LazerController>("LazerWall");
  ASSERT_NE(lazer, nullptr);
  ASSERT_TRUE(WalkTo({-6.5f, 0, 18}));
  ASSERT_TRUE(FramesUntil([&] { return !lazer->isShown; }, 30 * 9, kFrame));
  ASSERT_TRUE(WalkTo({-8, 0, 18}));
  EXPECT_FALSE(lazer->isShown);
  EXPECT_FALSE(player->MovementController()->State == State::Dead) << "the dark beam does not kill";
  ASSERT_TRUE(
      FramesUntil([&] { return player->MovementController()->State == State::Dead; }, 30 * 4, kFrame));
  EXPECT_TRUE(lazer->isShown) << "dead the moment it shows";
  for (const auto& line : diagnostics.lines) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

}  // namespace
