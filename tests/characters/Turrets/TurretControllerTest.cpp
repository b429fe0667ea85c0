// The hostile turret: range and the straight line along the surface decide whether it fires;
// 6 damage a shot at about 1.1 s; silent for good once the player fell to it; the player found
// when he comes later, a player gone in mid-flight ending the shot; its death once.
#include <gtest/gtest.h>

#include <vector>

#include "characters/Enemies/EnemyFight.h"
#include "characters/Turrets/TurretController.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "player/ResourceController.h"
#include "support/CaseName.h"
#include "worldmap/MapMarker.h"

namespace vorlane::testing {
namespace {

// The hostile turret is set up against the player that the base fixture provides, and its shots
// are judged by the player's health in the GameManager. Each test makes its own turret from the
// template, at a distance along the x axis, and then plays frames at 60 a second. The turret acts
// only while frames run, so anything that must hold from its start, such as a blocked line or a
// missing player, is arranged before them. HitTimes turns the falls in health into moments, from
// which the rhythm of the shots is read.
class TurretControllerTest : public EnemyFight {
 protected:
  // Null if the template cannot be made or has no TurretController; the tests assert on it before
  // going on.
  TurretController* MakeTurret(const glm::vec3& position) {
    engine::GameObject* object =
        engine.Templates().Instantiate("Turrets/Turret", position, engine::math::Identity(), nullptr);
    return object != nullptr ? object->GetComponent<TurretController>() : nullptr;
  }
  // Seconds of play at which the player's health fell.
  std::vector<float> HitTimes(float seconds) {
    // Health is compared after every single frame, so a hit is timed to a sixtieth of a second.
    // Two hits within one frame would count as one, and a rise in health only moves the value
    // compared with. 4.5 seconds make 270 frames.
    std::vector<float> times;
    float before = manager->HP();
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (manager->HP() < before) times.push_back(engine.Time().TimeSinceLevelLoad());
      before = manager->HP();
    }
    return times;
  }
};

struct RangeCase {
  const char* what;
  float distance;
  bool blocked;
  bool fires;
};

class TurretRangeTest : public TurretControllerTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TurretRangeTest, it_fires_only_within_range_on_a_clear_surface_line) {
  const RangeCase& c = GetParam();
  // The line is blocked before the turret exists, so it cannot get a shot off first.
  nav->BlockRays(c.blocked);
  TurretController* turret = MakeTurret({c.distance, 0, 0});
  ASSERT_NE(turret, nullptr);
  // Half a second: the first bullet lands after about 0.1, the second shot is not yet due.
  Frames(30);
  EXPECT_EQ(manager->HP() < 100, c.fires) << "health " << manager->HP();
  // A turret that holds its fire must have neither the flag set nor the shooting coroutine
  // running.
  EXPECT_EQ(turret->isShooting || turret->shootCoroutine.IsRunning(), c.fires);
}

// The limit itself is out of range: 9.9 fires, 10.0 does not. The last row lies well within range,
// so only the blocked line can keep it silent.
const RangeCase kRanges[] = {
    {"at 9.9 on a clear line it fires", 9.9f, false, true},
    {"at 10.0 it does not", 10.0f, false, false},
    {"behind a surface edge at 5 it does not", 5.0f, true, false},
};

INSTANTIATE_TEST_SUITE_P(Ranges, TurretRangeTest, ::testing::ValuesIn(kRanges),
                         CaseNames([](const RangeCase& c) { return c.what; }));

TEST_F(TurretControllerTest, each_shot_takes_six_and_the_next_follows_about_one_point_one_seconds_later) {
  TurretController* turret = MakeTurret({5, 0, 0});
  ASSERT_NE(turret, nullptr);
  // Hits at about 0.1, 1.2, 2.3 and 3.4 seconds make four, and 100 - 4 * 6 leaves 76.
  const std::vector<float> hits = HitTimes(4.5f);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_FLOAT_EQ(manager->HP(), 100 - 4 * 6);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 1.1f, 0.05f) << "shot " << i;
  EXPECT_NEAR(hits[0], 0.1f, 0.05f) << "the bullet flies a tenth of a second";
}

TEST_F(TurretControllerTest, the_bullet_flies_from_the_muzzle_at_its_height_and_is_gone_at_the_hit) {
  TurretController* turret = MakeTurret({5, 0, 0});
  ASSERT_NE(turret, nullptr);
  Frames(1);
  engine::GameObject* muzzle = turret->ShootEffectPosition.Get();
  ASSERT_NE(muzzle, nullptr);
  ASSERT_EQ(muzzle->ChildCount(), 2u) << "flash and bullet";
  engine::GameObject* bullet = muzzle->FindChild("TurretBullet(Clone)");
  ASSERT_NE(bullet, nullptr);
  const float height = bullet->transform().Position().y;
  // Three frames of play in all, about half of the bullet's flight of a tenth of a second.
  Frames(2);
  EXPECT_FLOAT_EQ(bullet->transform().Position().y, height);
  EXPECT_LT(bullet->transform().Position().x, muzzle->transform().Position().x) << "on its way to the player";
  // Well past the hit; flash and bullet must both have left the muzzle. The bullet's pointer is
  // not used from here on.
  Frames(10);
  EXPECT_EQ(muzzle->ChildCount(), 0u);
}

TEST_F(TurretControllerTest, once_the_player_fell_to_it_it_never_aims_again) {
  // Health is set in the manager and in the player's controller alike. At 6, a single shot is
  // enough to kill.
  manager->SaveHP(6, false);
  rig.controller->Health(6);
  TurretController* turret = MakeTurret({5, 0, 0});
  ASSERT_NE(turret, nullptr);
  Frames(90);
  ASSERT_TRUE(turret->playerDead);
  // Brought back to full health where he stood: the turret stays silent.
  manager->SaveHP(100, false);
  rig.controller->Health(100);
  // Three seconds, room for two more shots at 1.1 seconds each if the turret still aimed.
  Frames(180);
  EXPECT_FLOAT_EQ(manager->HP(), 100);
  EXPECT_FALSE(turret->isShooting);
}

TEST_F(TurretControllerTest, a_player_who_comes_after_the_turret_is_found_and_shot) {
  // The player is gone before the turret is made, so it starts with nobody to find.
  engine.Remove(rig.object);
  Frames(1);
  TurretController* turret = MakeTurret({5, 0, 0});
  ASSERT_NE(turret, nullptr);
  Frames(10);
  EXPECT_FALSE(turret->isShooting);
  rig = MakePlayer(engine);
  Frames(30);
  EXPECT_LT(manager->HP(), 100);
}

TEST_F(TurretControllerTest, a_player_gone_in_mid_flight_ends_the_shot_and_takes_the_bullet_away) {
  TurretController* turret = MakeTurret({5, 0, 0});
  ASSERT_NE(turret, nullptr);
  // The shot has begun, but the bullet needs about six frames, so the player is removed before it
  // lands and the health must stay at 100.
  Frames(2);
  ASSERT_TRUE(turret->isShooting);
  engine.Remove(rig.object);
  Frames(3);
  EXPECT_FALSE(turret->isShooting);
  EXPECT_EQ(turret->ShootEffectPosition->ChildCount(), 0u);
  EXPECT_FLOAT_EQ(manager->HP(), 100);
}

TEST_F(TurretControllerTest, death_takes_it_off_the_registry_and_the_maps_once_without_a_death_event) {
  // 30 is far out of range, so no shooting mixes with the death.
  TurretController* turret = MakeTurret({30, 0, 0});
  ASSERT_NE(turret, nullptr);
  int deaths = 0;
  auto connection = turret->OnDeath.Connect([&] { ++deaths; });
  Frames(1);
  ASSERT_EQ(registry->EnemyBaseControllers.size(), 1u);
  EXPECT_EQ(turret->TakeDamage(60, DamageType::Hit), 60);
  EXPECT_EQ(turret->Health(), 40);
  EXPECT_EQ(turret->TakeDamage(40, DamageType::Hit), 40);
  EXPECT_TRUE(turret->isDestroed);
  EXPECT_TRUE(registry->EnemyBaseControllers.empty());
  EXPECT_TRUE(turret->GetResourceController()->off);
  EXPECT_FALSE(turret->gameObject().GetComponent<MapMarker>()->isActive);
  EXPECT_TRUE(turret->TurretDeadParticles->ActiveSelf());
  // The first death sets health back to StartHealth. That is why the later blow of 100 starts from
  // full health and ends at 0.
  EXPECT_EQ(turret->Health(), turret->StartHealth) << "health is set back";
  Frames(10);
  EXPECT_TRUE(turret->turretAnimator->GetCurrentAnimatorStateInfo().IsName("Dead"));
  turret->TakeDamage(100, DamageType::Hit);
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(turret->Health(), 0) << "a second death does nothing, not even the reset";
}

TEST_F(TurretControllerTest, a_destroyed_turret_does_not_shoot) {
  TurretController* turret = MakeTurret({5, 0, 0});
  ASSERT_NE(turret, nullptr);
  // Destroyed before a single frame is played, so it has no chance to start a shot.
  turret->Die();
  Frames(60);
  EXPECT_FLOAT_EQ(manager->HP(), 100);
}

}  // namespace
}  // namespace vorlane::testing
