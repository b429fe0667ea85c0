// The contact spawner and the area probe: who sets them off, where the copies land, how long
// they last, and the one-shot portal's spent state across visits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Spawners/SpawnController.h"
#include "characters/Spawners/SpawnPointController.h"
#include "characters/Spawners/SpawnerTrigger.h"
#include "characters/Spawners/ZombieSpawnPortal.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "starterkit/game/PlayerSave.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Contacts are handed straight to the handlers, so who is touching is settled by the test and no
// physics step is needed. The helpers build a trigger and a visitor, and Copies then reads the
// result back from the scene by tag and name.
class SpawnerTriggerTest : public vorlane::testing::EngineFixture {
 protected:
  // The template has to be registered before a trigger spawns from its path. Its setup tags the
  // root "Enemy", which is what lets Copies find the clones.
  SpawnerTriggerTest() {
    engine.Templates().Register("Zombies/Walker", [](engine::GameObject& root) { root.Tag("Enemy"); });
  }
  // The fields are written before a test calls Spawn or OnContactEnter, so the spawn sees them.
  // Duration and DestroyAfterActive stay at their defaults, and the three-second test depends on
  // that.
  SpawnerTrigger* Trigger(glm::vec3 at, int32_t radius, int32_t count) {
    engine::GameObject* o = engine.CreateObject("SpawnerTrigger");
    o->transform().Position(at);
    auto* trigger = o->AddComponent<SpawnerTrigger>();
    trigger->ObjectSpawn = "Zombies/Walker";
    trigger->radius = radius;
    trigger->SpawnNum = count;
    return trigger;
  }
  // Tag and PlayerSave are chosen separately, so a case can have one without the other and show
  // which of them counts.
  engine::GameObject* Visitor(const char* tag, bool kitSave) {
    engine::GameObject* o = engine.CreateObject("Visitor");
    o->Tag(tag);
    if (kitSave) o->AddComponent<PlayerSave>();
    return o;
  }
  // The tag alone is not enough: a visitor or a hand-made object may also be tagged "Enemy". Only
  // clones carry the name "Walker(Clone)", so only they are counted.
  static std::vector<glm::vec3> Copies() {
    std::vector<glm::vec3> at;
    for (engine::GameObject* o : engine::GameObject::FindAllWithTag("Enemy")) {
      if (o->Name() == "Walker(Clone)") at.push_back(o->transform().Position());
    }
    return at;
  }

  platform::fakes::PlatformTestServices services;
};

struct VisitorCase {
  const char* what;
  const char* tag;
  bool kitSave;
  size_t spawned;
};

class SpawnerTriggerVisitorTest : public SpawnerTriggerTest,
                                  public ::testing::WithParamInterface<VisitorCase> {};

// The copies are counted without running a frame, so the spawn has to happen inside OnContactEnter
// itself. The accepted visitor gives 2, the trigger's SpawnNum, and the refused ones give 0.
TEST_P(SpawnerTriggerVisitorTest, only_a_kit_player_sets_it_off) {
  const VisitorCase& c = GetParam();
  SpawnerTrigger* trigger = Trigger({0, 0, 0}, 1, 2);
  trigger->OnContactEnter(engine::Contact{Visitor(c.tag, c.kitSave), nullptr, true});
  EXPECT_EQ(Copies().size(), c.spawned);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnerTriggerVisitorTest,
    ::testing::Values(VisitorCase{"the_kit_character_save", "Untagged", true, 2},
                      VisitorCase{"a_player_tag_alone_is_not_enough", "Player", false, 0},
                      VisitorCase{"an_enemy", "Enemy", false, 0}),
    vorlane::testing::CaseNames([](const VisitorCase& c) { return std::string(c.what); }));

// From x = 10 a copy may land at 9 or 10 but not at 11, so the upper end of the radius is left out
// of the draw. The trigger stands at height 1 and its copies at 2.
TEST_F(SpawnerTriggerTest, radius_one_places_copies_at_minus_one_or_zero_at_twice_its_height) {
  SpawnerTrigger* trigger = Trigger({10, 1, 10}, 1, 40);
  trigger->Spawn();
  const std::vector<glm::vec3> copies = Copies();
  ASSERT_EQ(copies.size(), 40u);
  // Without these two flags a spawner that put every copy at offset 0 would pass the loop. Forty
  // copies give eighty offsets, enough for both values to turn up.
  bool sawMinusOne = false, sawZero = false;
  for (const glm::vec3& at : copies) {
    for (float offset : {at.x - 10, at.z - 10}) {
      EXPECT_TRUE(offset == -1 || offset == 0) << offset;
      sawMinusOne = sawMinusOne || offset == -1;
      sawZero = sawZero || offset == 0;
    }
    EXPECT_EQ(at.y, 2);
  }
  EXPECT_TRUE(sawMinusOne && sawZero);
}

// At sixty frames a second the two counts fall at about 2.7 s (161 frames) and 3.2 s (191 frames),
// one on each side of the three-second life. The trigger itself is already gone after the first
// frame, so its pointer is not used again.
TEST_F(SpawnerTriggerTest, copies_go_after_three_seconds_and_the_trigger_with_its_contact) {
  SpawnerTrigger* trigger = Trigger({0, 0, 0}, 1, 1);
  // Kept only to print the address if the lookup below still finds the trigger; it is not
  // dereferenced after the removal.
  engine::GameObject* self = &trigger->gameObject();
  trigger->OnContactEnter(engine::Contact{Visitor("Player", true), nullptr, true});
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("SpawnerTrigger"), nullptr) << self;
  Frames(160);  // about 2.7 s
  EXPECT_EQ(Copies().size(), 1u);
  Frames(30);
  EXPECT_TRUE(Copies().empty());
}

// A Duration of 0 means no expiry rather than an instant one. The 300 frames are about five
// seconds, well past the default life, so a copy that still expired would be missed here.
TEST_F(SpawnerTriggerTest, without_a_duration_copies_stay) {
  SpawnerTrigger* trigger = Trigger({0, 0, 0}, 1, 1);
  trigger->Duration = 0;
  trigger->DestroyAfterActive = false;
  trigger->OnContactEnter(engine::Contact{Visitor("Player", true), nullptr, true});
  Frames(300);
  EXPECT_EQ(Copies().size(), 1u);
  EXPECT_NE(engine::GameObject::Find("SpawnerTrigger"), nullptr);
}

// Each trigger lacks just one thing: the first has a count of 3 but no template, the second a
// template but a count of 0. Either lack alone must be enough to stop the spawn.
TEST_F(SpawnerTriggerTest, nothing_without_a_template_or_a_count) {
  SpawnerTrigger* empty = Trigger({0, 0, 0}, 1, 3);
  empty->ObjectSpawn.clear();
  empty->Spawn();
  Trigger({0, 0, 0}, 1, 0)->Spawn();
  EXPECT_TRUE(Copies().empty());
}

// The probe starts out as not free and needs an enemy's exit before it reports free. The crate's
// stay comes while the area is free, so a probe that ignored the tag would flip there and fail.
TEST_F(SpawnerTriggerTest, the_area_probe_reads_enemies_only) {
  auto* probe = engine.CreateObject("Probe")->AddComponent<SpawnPointController>();
  engine::GameObject* enemy = engine.CreateObject("Enemy");
  enemy->Tag("Enemy");
  engine::GameObject* other = engine.CreateObject("Crate");
  EXPECT_FALSE(probe->AreaFree());
  probe->OnContactExit(engine::Contact{enemy, nullptr, true});
  EXPECT_TRUE(probe->AreaFree());
  probe->OnContactStay(engine::Contact{other, nullptr, true});
  EXPECT_TRUE(probe->AreaFree());
  probe->OnContactStay(engine::Contact{enemy, nullptr, true});
  EXPECT_FALSE(probe->AreaFree());
}

// ---- The one-shot portal

class ZombieSpawnPortalTest : public SpawnerTriggerTest {
 protected:
  // A portal with its spawn point, as a scene visit makes it.
  ZombieSpawnPortal* Visit() {
    engine::GameObject* point = engine.CreateObject("SpawnPoint");
    auto* spawner = point->AddComponent<SpawnController>();
    // Minimum and maximum are both 1, so one spawn gives exactly one copy whatever is drawn. Type
    // and Object together name the template registered by the fixture, "Zombies/Walker".
    SpawnSettings rule;
    rule.Object = "Walker";
    rule.Type = "Zombies";
    rule.enemyCountMin = rule.enemyCountMax = 1;
    rule.radius = 30;
    SpawnSettingsDifficulty list;
    list.spawnSettingsArray.push_back(rule);
    spawner->SpawnSettingsDifficultyArray.push_back(list);
    engine::GameObject* o = engine.CreateObject("Portal");
    // The object stays inactive while the portal is added, so SpawnPoint is already assigned when
    // the portal first becomes active.
    o->SetActive(false);
    auto* portal = o->AddComponent<ZombieSpawnPortal>();
    portal->SpawnPoint = point;
    o->SetActive(true);
    return portal;
  }
  // Pointers taken before this call belong to the old visit, so tests have to make their player
  // and portal again afterwards.
  void Leave() {
    engine.RemoveSceneObjects();
    Frames(1);
  }
};

// The second touch must add nothing, so the count stays at 1. The spent state outlives the scene
// through the "SpawnMutant" preference, and the new portal shows it in isSpawned before anything
// touches it. This player has no PlayerSave, so the portal, unlike the spawner trigger, does not
// ask for one.
TEST_F(ZombieSpawnPortalTest, touched_twice_it_spawns_once_and_stays_spent_after_a_new_visit) {
  engine::GameObject* player = Visitor("Player", false);
  ZombieSpawnPortal* portal = Visit();
  portal->OnContactEnter(engine::Contact{player, nullptr, true});
  portal->OnContactEnter(engine::Contact{player, nullptr, true});
  EXPECT_EQ(Copies().size(), 1u);
  Leave();
  EXPECT_TRUE(PlayerPrefsX::GetBool("SpawnMutant"));
  player = Visitor("Player", false);
  portal = Visit();
  EXPECT_TRUE(portal->isSpawned);
  portal->OnContactEnter(engine::Contact{player, nullptr, true});
  EXPECT_TRUE(Copies().empty());
}

// PowerUp neither checks nor sets isSpawned: two calls give two copies, and the portal can still
// be set off by a touch.
TEST_F(ZombieSpawnPortalTest, only_the_player_sets_it_off_and_the_terminal_spawns_each_time) {
  ZombieSpawnPortal* portal = Visit();
  portal->OnContactEnter(engine::Contact{Visitor("Enemy", false), nullptr, true});
  EXPECT_EQ(Copies().size(), 0u);
  EXPECT_FALSE(portal->isSpawned);
  portal->PowerUp();
  portal->PowerUp();
  EXPECT_EQ(Copies().size(), 2u);
  EXPECT_FALSE(portal->isSpawned);
}

}  // namespace
