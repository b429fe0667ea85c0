// Special enemies: the immortal floor, healing over time, the boss's reach, the wave zombie's
// contact rule.
#include <gtest/gtest.h>

#include "characters/Enemies/BossCharacterController.h"
#include "characters/Enemies/EnemyFight.h"
#include "characters/Enemies/EnemySpecialCharacterController.h"
#include "characters/Enemies/InheritorCharController.h"
#include "characters/Wave/AdditionalControllerZombieWave.h"
#include "hud/FloatingTextController.h"

namespace {

using State = BaseMovementController::CharacterState;
using vorlane::testing::EnemyFight;

class SpecialEnemiesTest : public EnemyFight {
 protected:
  // Health is set after one frame, so that the enemy's start-up, which begins from a StartHealth
  // of 100, does not overwrite the wounded value.
  EnemySpecialCharacterController* Special(int health) {
    auto* enemy = MakeEnemy<EnemySpecialCharacterController>("Hunter", {20, 0, 20});
    Frames(1);
    enemy->Health(health);
    return enemy;
  }
};

TEST_F(SpecialEnemiesTest, an_immortal_enemy_below_its_floor_is_restored_to_full_health) {
  auto* enemy = Special(40);
  enemy->isImmortal = true;
  enemy->minHealth = 30;
  enemy->TakeDamage(15, DamageType::Hit);
  // 40 - 15 = 25 is under the floor of 30, so health goes back to 100. The next blow gives 40 - 10
  // = 30, which equals the floor and stands.
  EXPECT_EQ(enemy->Health(), 100) << "25 would be below the floor";
  enemy->Health(40);
  enemy->TakeDamage(10, DamageType::Hit);
  EXPECT_EQ(enemy->Health(), 30) << "at the floor is allowed";
  enemy->TakeDamage(500, DamageType::Hit);
  EXPECT_NE(Mover(enemy).State, State::Dead);
}

TEST_F(SpecialEnemiesTest, healing_adds_ten_every_ten_seconds_up_to_full_and_stops_at_death) {
  auto* enemy = Special(85);
  enemy->StartPeriodicityHealing();
  enemy->StartPeriodicityHealing();  // no second routine
  // 44 frames of 0.25 s make 11 s, one healing step: 85 + 10 = 95. A second routine would already
  // have reached 100.
  Frames(44, 0.25f);
  EXPECT_EQ(enemy->Health(), 95) << "one step, not two";
  EXPECT_EQ(FloatingTextController::Requests().back().text, "+ 10");
  // Another 10 s brings the second step, cut to 5 by the limit of 100, and the text shows the
  // amount really added.
  Frames(40, 0.25f);
  EXPECT_EQ(enemy->Health(), 100);
  EXPECT_EQ(FloatingTextController::Requests().back().text, "+ 5");
  const size_t shown = FloatingTextController::Requests().size();
  Frames(40, 0.25f);
  EXPECT_EQ(FloatingTextController::Requests().size(), shown) << "nothing at full health";
  enemy->TakeDamage(500, DamageType::Hit);
  // Eleven seconds cover a whole healing period, so a routine that outlived the enemy would show
  // up as health above 0.
  Frames(44, 0.25f);
  EXPECT_FALSE(enemy->isHealing);
  EXPECT_EQ(enemy->Health(), 0);
}

TEST_F(SpecialEnemiesTest, a_boss_blow_beyond_its_reach_is_lost) {
  auto* boss = MakeEnemy<BossCharacterController>("Boss", {0, 0, 1.3f});
  Frames(1);
  // Put back after the frame, so the distance under test does not depend on any movement in it.
  // The reach lies between the 1.2 that hits and the 1.3 that misses.
  boss->transform().Position({0, 0, 1.3f});
  boss->Hit();
  EXPECT_EQ(boss->TotalDealtDamage, 0);
  EXPECT_FLOAT_EQ(manager->HP(), 100);
  boss->transform().Position({0, 0, 1.2f});
  boss->Hit();
  EXPECT_EQ(boss->TotalDealtDamage, 10);
  EXPECT_FLOAT_EQ(manager->HP(), 90);
}

TEST_F(SpecialEnemiesTest, a_wave_zombie_hits_only_while_it_touches_the_player) {
  auto* zombie = MakeEnemy<InheritorCharController, AdditionalControllerZombieWave>("WaveZombie", {0, 0, 1});
  Frames(1);
  zombie->Hit();
  EXPECT_EQ(zombie->TotalDealtDamage, 0);
  // Set by hand in place of a real contact. The zombie has not moved since the first blow, so the
  // flag alone makes the difference between 0 and 10 damage.
  zombie->aControllerScript->isPlayer = true;
  zombie->Hit();
  EXPECT_EQ(zombie->TotalDealtDamage, 10);
}

}  // namespace
