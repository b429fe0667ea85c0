// The word terminal's right pick: its door opens at once and its portal powers up two seconds
// later, each time; a terminal without a portal opens its door only.
#include <gtest/gtest.h>

#include <string>

#include "characters/Spawners/SpawnController.h"
#include "characters/Spawners/ZombieSpawnPortal.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "locations/doors/DoorObject.h"
#include "locations/machines/PCLockController.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

class PCLockControllerTest : public vorlane::testing::EngineFixture {
 protected:
  PCLockControllerTest() {
    engine.Templates().Register("Zombies/Walker", [](engine::GameObject& root) { root.Tag("Enemy"); });
    engine::GameObject* point = engine.CreateObject("SpawnPoint");
    auto* spawner = point->AddComponent<SpawnController>();
    SpawnSettings rule;
    rule.Object = "Walker";
    rule.Type = "Zombies";
    rule.enemyCountMin = 2;
    rule.enemyCountMax = 2;
    SpawnSettingsDifficulty list;
    list.spawnSettingsArray = {rule};
    spawner->SpawnSettingsDifficultyArray = {list};
    portal = engine.CreateObject("Portal");
    portal->AddComponent<ZombieSpawnPortal>()->SpawnPoint = point;
    door = engine.CreateObject("TerminalDoor")->AddComponent<DoorObject>();
    terminal = engine.CreateObject("Terminal")->AddComponent<PCLockController>();
    terminal->Door = door;
  }
  static size_t Walkers() {
    size_t n = 0;
    for (engine::GameObject* o : engine::GameObject::FindAllWithTag("Enemy"))
      n += o->Name() == "Walker(Clone)";
    return n;
  }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* portal = nullptr;
  DoorObject* door = nullptr;
  PCLockController* terminal = nullptr;
};

TEST_F(PCLockControllerTest, a_right_pick_opens_the_door_and_powers_the_portal_two_seconds_later) {
  terminal->PortalObject = portal;
  terminal->RightPick();
  EXPECT_TRUE(door->IsOpen());
  Frames(110);
  EXPECT_EQ(Walkers(), 0u);
  Frames(15);
  EXPECT_EQ(Walkers(), 2u);
  terminal->RightPick();
  Frames(130);
  EXPECT_EQ(Walkers(), 4u) << "the terminal powers the portal each time";
}

TEST_F(PCLockControllerTest, without_a_portal_only_the_door_opens) {
  terminal->RightPick();
  Frames(200);
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(Walkers(), 0u);
}

}  // namespace
