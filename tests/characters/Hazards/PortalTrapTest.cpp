// The monster portal: powered by its generator it lets out its count of monsters from the
// spawner's None lists, each only after an enemy has left its volume; each monster hunts the
// player at once, carries a capsule and is left out of the location save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/EnemyMovementController.h"
#include "characters/Hazards/HazardScene.h"
#include "characters/Hazards/PortalTrap.h"
#include "characters/Spawners/SpawnController.h"
#include "engine/Templates.h"
#include "engine/physics/CapsuleCollider.h"
#include "startup/records/SaverLoaderZombie.h"

namespace {

// Each test drives a real PortalTrap wired to a real SpawnController whose single rule yields one
// Mutant per spawn. EnableTrap starts the series, a contact exit by an enemy frees the portal for
// the next spawn, and running frames lets that spawn happen. Contacts are reported by direct
// calls, so walking a monster out of the volume has no effect of its own here. Progress is read by
// counting the Mutant clones found in the scene.
class PortalTrapTest : public vorlane::testing::HazardScene {
 protected:
  PortalTrapTest() {
    // The template name is the rule's Type and Object joined by a slash, so "Zombies" and "Mutant"
    // below must stay in step with it. It adds no capsule, which is why a capsule found on a
    // monster later must have come with the spawn.
    engine.Templates().Register("Zombies/Mutant", [](engine::GameObject& root) {
      root.Tag("Enemy");
      root.AddComponent<EnemyMovementController>();
      root.AddComponent<SaverLoaderZombie>();
    });
    engine::GameObject* point = engine.CreateObject("PortalSpawn");
    point->transform().Position({20, 0, 20});
    spawner = point->AddComponent<SpawnController>();
    SpawnSettings rule;
    rule.Object = "Mutant";
    rule.Type = "Zombies";
    rule.enemyCountMin = 1;
    rule.enemyCountMax = 1;
    SpawnSettingsDifficulty list;
    list.difficulty = DifficultyType::None;
    list.spawnSettingsArray = {rule};
    spawner->SpawnSettingsDifficultyArray = {list};
    effect = engine.CreateObject("PortalEffect");
    effect->SetActive(false);
    portal = engine.CreateObject("Portal")->AddComponent<PortalTrap>();
    portal->SpawnController = spawner;
    portal->SpawnCount = 3;
    portal->Player = rig.object;
    portal->PortalEffect = effect;
  }
  static std::vector<engine::GameObject*> Monsters() {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* o : engine::GameObject::FindAllWithTag("Enemy")) {
      // The name filter matters because EnemyLeaves creates "Leaver" objects with the same tag,
      // and these stay in the scene. Counting by tag alone would grow with every exit.
      if (o->Name() == "Mutant(Clone)") found.push_back(o);
    }
    return found;
  }
  // The monsters walk off towards the player and one of them leaves the portal's volume.
  void EnemyLeaves() {
    for (engine::GameObject* o : Monsters()) o->transform().Position({0, 0, 0});
    engine::GameObject* zombie = engine.CreateObject("Leaver");
    zombie->Tag("Enemy");
    portal->OnContactExit(ContactWith(zombie));
  }

  SpawnController* spawner = nullptr;
  engine::GameObject* effect = nullptr;
  PortalTrap* portal = nullptr;
};

TEST_F(PortalTrapTest, the_next_monster_comes_only_after_an_enemy_has_left_the_portal) {
  portal->EnableTrap();
  EXPECT_TRUE(portal->isSpawn);
  EXPECT_TRUE(effect->ActiveSelf());
  EXPECT_EQ(Monsters().size(), 1u);
  Seconds(3);
  EXPECT_EQ(Monsters().size(), 1u) << "no exit, no second monster";
  engine::GameObject* player = engine.CreateObject("Visitor");
  player->Tag("Player");
  portal->OnContactExit(ContactWith(player));
  Seconds(1);
  EXPECT_EQ(Monsters().size(), 1u) << "only an enemy leaving frees the portal";
  EnemyLeaves();
  Seconds(0.2f);
  EXPECT_EQ(Monsters().size(), 2u);
  EnemyLeaves();
  Seconds(0.2f);
  EnemyLeaves();
  Seconds(1);
  EXPECT_EQ(Monsters().size(), 3u) << "the count is spent";
}

TEST_F(PortalTrapTest, each_monster_hunts_the_player_carries_a_capsule_and_is_not_saved) {
  portal->EnableTrap();
  ASSERT_EQ(Monsters().size(), 1u);
  engine::GameObject* monster = Monsters().front();
  EXPECT_EQ(portal->spawnedMonster.Get(), monster);
  EXPECT_NE(monster->GetComponent<engine::CapsuleCollider>(), nullptr);
  EXPECT_TRUE(monster->GetComponent<SaverLoaderZombie>()->notSave);
  EXPECT_TRUE(monster->GetComponent<EnemyMovementController>()->isHunting);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 1) << "the hunt is counted for sneaking and auto mode";
}

TEST_F(PortalTrapTest, a_spawn_that_finds_nothing_still_counts) {
  // A copy is kept because the spawner's own lists are emptied for the first try and put back
  // before the second.
  const std::vector<SpawnSettingsDifficulty> lists = spawner->SpawnSettingsDifficultyArray;
  spawner->SpawnSettingsDifficultyArray.clear();
  portal->SpawnCount = 2;
  portal->EnableTrap();
  EXPECT_EQ(portal->spawnedMonster.Get(), nullptr);
  EXPECT_FALSE(portal->spawnFree) << "waits for an enemy to leave, though nothing came";
  spawner->SpawnSettingsDifficultyArray = lists;
  EnemyLeaves();
  Seconds(0.2f);
  EXPECT_EQ(Monsters().size(), 1u) << "the second of two";
  // With a count of 2, the empty try took one and the Mutant the other, so these further exits
  // must bring nothing.
  EnemyLeaves();
  Seconds(0.2f);
  EnemyLeaves();
  Seconds(1);
  EXPECT_EQ(Monsters().size(), 1u) << "the empty first try used up a count";
}

TEST_F(PortalTrapTest, powering_it_twice_lets_out_one_series) {
  portal->SpawnCount = 1;
  portal->EnableTrap();
  EnemyLeaves();
  // The enemy has already left, so the portal is not blocked by an occupant; the spent count of 1
  // is what must hold back a second monster.
  portal->EnableTrap();
  Seconds(1);
  EXPECT_EQ(Monsters().size(), 1u);
}

}  // namespace
