// The defence turret: it waits 5 s, then shoots the first listed target within range and 22° of
// its resting direction, 6 every 0.3 s; the wave's start (called, or seen on the scene's wave
// controller) lists the new enemies once; objects without a character are passed over; untagged
// turrets stay out of the registry; death stops it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "characters/Enemies/EnemyFight.h"
#include "characters/Turrets/TurretDefenseController.h"
#include "characters/Wave/ZombieWaveControl.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

// The defence turret stands at the origin facing +z, and enemies are placed around it by distance
// and angle. On being switched on it lists the enemies already there, so tests that want a target
// create it before the turret; those about waves add it afterwards. The search starts 5 seconds
// after that, so most tests play 60 * 5 frames and a little more before they look at the enemy's
// health. A wave's start lists enemies again and begins a new wait.
class TurretDefenseControllerTest : public EnemyFight {
 protected:
  TurretDefenseControllerTest() {
    // The player far away, so the zombies stay where they are put.
    rig.object->transform().Position({200, 0, 200});
  }
  // The tag is put on after the object is made but before any frame runs. It decides whether the
  // turret stays in the registry.
  TurretDefenseController* MakeTurret(const char* tag = "Turret") {
    engine::GameObject* object = engine.Templates().Instantiate("Turrets/DefenseTurret", glm::vec3(0),
                                                                engine::math::Identity(), nullptr);
    if (object == nullptr) return nullptr;
    object->Tag(tag);
    return object->GetComponent<TurretDefenseController>();
  }
  // An enemy `distance` from the head (height 1), `degrees` off the turret's forward (+z).
  EnemyCharacterController* EnemyAt(float distance, float degrees, int health = 100) {
    // The angle turns from +z towards +x: 4 units at 30 degrees give x 2 and z about 3.46. The
    // height of 1 equals the head's, so the distance to the head is exactly the one asked for.
    const float radians = glm::radians(degrees);
    auto* enemy =
        MakeEnemy("Zombie", {distance * std::sin(radians), 1, distance * std::cos(radians)}, health);
    // Without armour each fall in health can be compared with the plain 6 a shot.
    enemy->Armor = 0;
    return enemy;
  }
};

struct AimCase {
  const char* what;
  float distance;
  float degrees;
  bool shot;
};

class TurretDefenseAimTest : public TurretDefenseControllerTest,
                             public ::testing::WithParamInterface<AimCase> {};

TEST_P(TurretDefenseAimTest, it_shoots_only_within_range_and_22_degrees_of_rest) {
  const AimCase& c = GetParam();
  EnemyCharacterController* enemy = EnemyAt(c.distance, c.degrees);
  ASSERT_NE(MakeTurret(), nullptr);
  // 5.5 seconds: the wait and half a second more, enough for a first shot.
  Frames(60 * 5 + 30);
  EXPECT_EQ(enemy->Health() < 100, c.shot) << "health " << enemy->Health();
}

// The limit of 5.0 still counts as in range and 5.01 does not. The angle is tried on both sides,
// and the rows at 20 and 30 lie either side of the 22 degrees.
const AimCase kAims[] = {
    {"at 20 degrees and 4 units it shoots", 4, 20, true},
    {"at minus 20 degrees it shoots", 4, -20, true},
    {"at 30 degrees it does not", 4, 30, false},
    {"at 5.0 straight ahead it shoots", 5.0f, 0, true},
    {"at 5.01 it does not", 5.01f, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Aims, TurretDefenseAimTest, ::testing::ValuesIn(kAims),
                         CaseNames([](const AimCase& c) { return c.what; }));

TEST_F(TurretDefenseControllerTest, it_waits_five_seconds_then_fells_a_100_health_zombie_in_17_shots) {
  EnemyCharacterController* enemy = EnemyAt(3, 0);
  TurretDefenseController* turret = MakeTurret();
  ASSERT_NE(turret, nullptr);
  // 294 frames are 4.9 seconds, just short of the end of the wait.
  Frames(60 * 5 - 6);
  EXPECT_EQ(enemy->Health(), 100) << "nothing before 5 s";
  int shots = 0;
  int before = enemy->Health();
  // Played frame by frame so that each shot is seen alone. The limit of 8 seconds ends the loop if
  // the zombie never dies.
  for (int frame = 0; frame < 60 * 8 && Mover(enemy).State != BaseMovementController::CharacterState::Dead;
       ++frame) {
    Frames(1);
    if (enemy->Health() < before) {
      // Sixteen shots take 96 and leave 4, so the seventeenth cannot take a full 6; the blow that
      // kills is counted but not measured.
      if (enemy->Health() > 0) {
        EXPECT_EQ(before - enemy->Health(), 6) << "shot " << shots;
      }
      ++shots;
    }
    before = enemy->Health();
  }
  EXPECT_EQ(Mover(enemy).State, BaseMovementController::CharacterState::Dead);
  EXPECT_EQ(shots, 17);
  // Seventeen shots have sixteen gaps. Each is 0.3 seconds plus up to a frame of a sixtieth, about
  // 0.32, so the last falls near 5 + 5.12 = 10.12.
  EXPECT_NEAR(engine.Time().TimeSinceLevelLoad(), 5 + 16 * 0.32f, 0.35f) << "a shot every 0.3 s and a step";
}

TEST_F(TurretDefenseControllerTest, an_attacking_turret_sets_attack_and_clears_it_when_nothing_is_left) {
  // With 6 health the first shot kills, so the turret soon has nothing left to shoot.
  EnemyCharacterController* enemy = EnemyAt(3, 0, 6);
  TurretDefenseController* turret = MakeTurret();
  ASSERT_NE(turret, nullptr);
  Frames(60 * 5 + 3);
  ASSERT_EQ(Mover(enemy).State, BaseMovementController::CharacterState::Dead);
  EXPECT_TRUE(turret->StateAnimator->GetBool("Attack"));
  // Half a second is longer than the 0.3 between shots, so the turret has looked for a target
  // again and found none.
  Frames(30);
  EXPECT_FALSE(turret->AnimatedTurret->GetComponent<engine::Animator>()->GetBool("Attack"));
}

TEST_F(TurretDefenseControllerTest, a_tagged_object_without_a_character_is_passed_over) {
  engine::GameObject* crate = engine.CreateObject("Crate");
  crate->Tag("Enemy");
  // Straight ahead, at head height and nearer than the zombie: by its place alone it would be a
  // target.
  crate->transform().Position({0, 1, 2});
  EnemyCharacterController* enemy = EnemyAt(4, 10);
  ASSERT_NE(MakeTurret(), nullptr);
  Frames(60 * 5 + 30);
  EXPECT_LT(enemy->Health(), 100);
}

TEST_F(TurretDefenseControllerTest, a_removed_target_is_skipped) {
  EnemyCharacterController* gone = EnemyAt(2, 0);
  EnemyCharacterController* enemy = EnemyAt(4, 10);
  ASSERT_NE(MakeTurret(), nullptr);
  // Removed after the turret has listed it. It stood first in line, so the search has to get past
  // the empty entry to reach the second zombie.
  engine.Remove(&gone->gameObject());
  Frames(60 * 5 + 30);
  EXPECT_LT(enemy->Health(), 100);
}

TEST_F(TurretDefenseControllerTest, enemies_that_come_later_are_listed_at_the_first_wave_start_only) {
  TurretDefenseController* turret = MakeTurret();
  ASSERT_NE(turret, nullptr);
  // One second beyond the wait, so the search has run on an empty list and ended before the zombie
  // appears.
  Frames(60 * 6);
  EXPECT_TRUE(turret->targets.empty());
  EnemyCharacterController* enemy = EnemyAt(3, 0);
  Frames(60);
  EXPECT_EQ(enemy->Health(), 100) << "the search ended with the empty list";
  // The first call lists the zombie and starts the 5 seconds anew; the second must neither list it
  // again nor disturb that search.
  turret->WaveBegan();
  turret->WaveBegan();
  EXPECT_EQ(turret->targets.size(), 1u) << "the second start changes nothing";
  Frames(60 * 5 + 30);
  EXPECT_LT(enemy->Health(), 100);
}

TEST_F(TurretDefenseControllerTest, the_scenes_wave_begun_lists_the_new_enemies_once_and_searches_anew) {
  // A wave controller that cannot release anything of its own (no points): only its state counts.
  auto* wave =
      engine.CreateObject(std::string(ZombieWaveControl::kObjectName))->AddComponent<ZombieWaveControl>();
  TurretDefenseController* turret = MakeTurret();
  ASSERT_NE(turret, nullptr);
  Frames(1);
  // The turret finds the wave controller by itself, without being handed it; the controller is
  // created first so that it is there to be found.
  EXPECT_EQ(turret->zombieWaveController.Get(), wave);
  Frames(60 * 6);
  EnemyCharacterController* enemy = EnemyAt(3, 0);
  Frames(60);
  EXPECT_EQ(enemy->Health(), 100) << "the search ended with the empty list";
  // Only the state changes and WaveBegan is not called here: the turret has to notice it in its
  // own next frame.
  wave->state = ZombieWaveControl::StateOfWave::Began;
  Frames(1);
  EXPECT_TRUE(turret->zombyWaveCheck);
  EXPECT_EQ(turret->targets.size(), 1u);
  Frames(60 * 3);
  EXPECT_EQ(turret->targets.size(), 1u) << "a wave still under way lists nothing more";
  // With the 181 frames before, this makes 331 since the wave began, just past the 300 of the
  // wait.
  Frames(60 * 2 + 30);
  EXPECT_LT(enemy->Health(), 100) << "5 s after the wave began";
}

TEST_F(TurretDefenseControllerTest, a_wave_begun_before_the_turret_started_is_seen_at_its_first_frame) {
  auto* wave =
      engine.CreateObject(std::string(ZombieWaveControl::kObjectName))->AddComponent<ZombieWaveControl>();
  wave->state = ZombieWaveControl::StateOfWave::Began;
  EnemyAt(3, 0);
  TurretDefenseController* turret = MakeTurret();
  ASSERT_NE(turret, nullptr);
  Frames(2);
  EXPECT_TRUE(turret->zombyWaveCheck);
  // There is one enemy but two entries: listing at the wave adds to the list without dropping what
  // it already holds.
  EXPECT_EQ(turret->targets.size(), 2u) << "listed at its switching on and again at the wave";
}

TEST_F(TurretDefenseControllerTest, only_a_turret_tagged_turret_stays_in_the_registry) {
  TurretDefenseController* tagged = MakeTurret("Turret");
  TurretDefenseController* untagged = MakeTurret("Untagged");
  Frames(1);
  // Asserted, not expected, because front() on an empty list is undefined.
  ASSERT_EQ(registry->EnemyBaseControllers.size(), 1u);
  EXPECT_EQ(registry->EnemyBaseControllers.front().Get(), tagged);
  EXPECT_NE(untagged, nullptr);
}

TEST_F(TurretDefenseControllerTest, a_destroyed_turret_is_untagged_and_stops_searching) {
  EnemyCharacterController* enemy = EnemyAt(3, 0);
  TurretDefenseController* turret = MakeTurret();
  ASSERT_NE(turret, nullptr);
  int deaths = 0;
  auto connection = turret->OnDeath.Connect([&] { ++deaths; });
  Frames(1);
  // One blow takes all 100. Health then stays at 0, unlike the hostile turret's, which is set back
  // at its death.
  turret->TakeDamage(100, DamageType::Hit);
  EXPECT_TRUE(turret->isDestroyed);
  EXPECT_EQ(turret->Health(), 0);
  EXPECT_TRUE(turret->gameObject().CompareTag("Untagged"));
  EXPECT_FALSE(turret->searchCoroutine.IsRunning());
  EXPECT_TRUE(turret->TurretDeadParticles->ActiveSelf());
  // A wave that starts after the death must not revive the search: six seconds on, the zombie 3
  // units ahead is still unhurt.
  turret->WaveBegan();
  Frames(60 * 6);
  EXPECT_EQ(enemy->Health(), 100);
  EXPECT_EQ(deaths, 0);
  EXPECT_TRUE(turret->StateAnimator->GetCurrentAnimatorStateInfo().IsName("Dead"));
}

}  // namespace
}  // namespace vorlane::testing
