// Enemies: armour against each hit, the damage that counts toward lost parts, noticing the
// player, the range and close attacks by distance, death once with its rewards and reports, the
// hunters' count, the blows on the player and the walk home after the player's death.
#include <gtest/gtest.h>

#include "characters/Enemies/EnemyFight.h"
#include "hud/FloatingTextController.h"
#include "platform/Services.h"
#include "support/CaseName.h"

namespace {

using State = BaseMovementController::CharacterState;
using vorlane::testing::EnemyFight;

// Runs the fight from both sides: tests hurt or kill enemies, or let them notice, chase and hit
// the player, stepping frames until a condition holds. Player, manager, quest, analytics and HUD
// come from the shared fixture, and their recorded lists serve as evidence. The hunters' count on
// the player is shared by the enemies, so each one that dies or disappears must leave it exactly
// once.
class EnemyTest : public EnemyFight {};

struct ArmourCase {
  const char* name;
  int armour;
  int hit;
  int dealt;
  const char* text;
};

class EnemyArmourTest : public EnemyFight, public ::testing::WithParamInterface<ArmourCase> {};

TEST_P(EnemyArmourTest, armour_absorbs_its_share_rounded_half_to_even) {
  auto* enemy = MakeEnemy("Zombie", {10, 0, 10});
  Frames(1);
  enemy->Armor = GetParam().armour;
  EXPECT_EQ(enemy->TakeDamage(GetParam().hit, DamageType::Shoot), GetParam().dealt);
  EXPECT_EQ(enemy->Health(), 100 - GetParam().dealt);
  // The list has to hold something before its last entry is read; back() on an empty list is
  // undefined.
  ASSERT_FALSE(FloatingTextController::Requests().empty());
  EXPECT_EQ(FloatingTextController::Requests().back().text, GetParam().text);
}

// The rounding applies to the absorbed part. 25 percent of 10 is 2.5, rounded to the even 2, so 8
// gets through; 10 percent of 15 is 1.5, rounded to the even 2, so 13 does. Ordinary half-up
// rounding would give 7 in the first row. A fully absorbed hit still shows a text, "0" without a
// minus.
INSTANTIATE_TEST_SUITE_P(Hits, EnemyArmourTest,
                         ::testing::ValuesIn(std::vector<ArmourCase>{
                             {"quarter_of_ten_rounds_down_to_even", 25, 10, 8, "-8"},
                             {"tenth_of_fifteen_rounds_up_to_even", 10, 15, 13, "-13"},
                             {"full_armour_absorbs_everything", 100, 15, 0, "0"},
                             {"no_armour", 0, 7, 7, "-7"},
                         }),
                         ::vorlane::testing::CaseNames([](const ArmourCase& c) { return c.name; }));

struct SeverCase {
  const char* name;
  int weapon;  // -1: bare hands
  DamageType type;
  bool counts;
};

class EnemySeverTest : public EnemyFight, public ::testing::WithParamInterface<SeverCase> {};

TEST_P(EnemySeverTest, only_melee_hits_of_a_severing_weapon_count_toward_lost_parts) {
  // The negative value has to be filtered out before the cast, which would turn it into a huge
  // unsigned id.
  if (GetParam().weapon >= 0) WearWeapon(static_cast<uint32_t>(GetParam().weapon));
  auto* enemy = MakeEnemy("Zombie", {10, 0, 10});
  Frames(1);
  enemy->TakeDamage(20, GetParam().type);
  EXPECT_EQ(enemy->Health(), 80) << "the damage itself always counts";
  // Two totals are kept apart: health falls by 20 in each row, while the total that decides about
  // lost parts grows in the severing row alone.
  EXPECT_EQ(enemy->TakenDamageFromHit, GetParam().counts ? 20 : 0);
}

// One weapon appears with four damage types and one damage type with several weapons, so both
// conditions are needed: the right weapon and a direct hit.
INSTANTIATE_TEST_SUITE_P(Weapons, EnemySeverTest,
                         ::testing::ValuesIn(std::vector<SeverCase>{
                             {"katana_hit", 6, DamageType::Hit, true},
                             {"spear_hit", 133, DamageType::Hit, false},
                             {"brass_knuckles_hit", 262, DamageType::Hit, false},
                             {"bare_hands", -1, DamageType::Hit, false},
                             {"katana_shot", 6, DamageType::Shoot, false},
                             {"katana_radiation", 6, DamageType::Radiation, false},
                             {"katana_none", 6, DamageType::None, false},
                         }),
                         ::vorlane::testing::CaseNames([](const SeverCase& c) { return c.name; }));

TEST_F(EnemyTest, a_sneaking_player_behind_is_not_noticed_but_one_in_front_is) {
  rig.mover->isSneaking = true;
  rig.object->transform().Position({0, 0, -5});
  auto* enemy = MakeEnemy("Zombie", {0, 0, 0});
  Frames(10);
  EXPECT_FALSE(Mover(enemy).isHunting) << "behind, out of its view cone";
  // The player is still sneaking at about the same distance; just the side has changed, so the
  // view cone makes the difference.
  rig.object->transform().Position({0.5f, 0, 5});
  EXPECT_TRUE(FramesUntil([&] { return Mover(enemy).isHunting; }, 30));
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 1);
}

TEST_F(EnemyTest, a_player_walking_normally_is_noticed_from_behind_within_eight) {
  rig.object->transform().Position({0, 0, -7.5f});
  auto* enemy = MakeEnemy("Zombie", {0, 0, 0});
  EXPECT_TRUE(FramesUntil([&] { return Mover(enemy).isHunting; }, 30));
  // Far outside the noticing range the hunt must go on. Distance starts a hunt but does not end
  // it.
  rig.object->transform().Position({0, 0, -30});
  Frames(5);
  EXPECT_TRUE(Mover(enemy).isHunting) << "a hunt ends only with a death";
}

TEST_F(EnemyTest, in_the_range_band_an_attacking_enemy_shoots_and_closer_it_does_not) {
  auto* enemy = MakeEnemy("Zombie", {0, 0, 0});
  Frames(1);
  EnemyMovementController& mover = Mover(enemy);
  // The situation is set by hand and HauntPlayer is called directly, with no frame in between.
  // That is why the stored distance is set along with the player's position.
  mover.ChangeState(State::Attacking);
  mover.animator->Play("Bite");
  rig.object->transform().Position({0, 0, 4});
  mover.distanceToPlayer = 4;
  mover.shootCDTimer = 0;
  mover.HauntPlayer();
  EXPECT_TRUE(mover.animator->GetBool("Attack1Trigger")) << "between half the range and the range";
  // Shooting restarts the cooldown at 10, so the timer must be put back to 0 before the next
  // attempt.
  EXPECT_FLOAT_EQ(mover.shootCDTimer, 10);
  // The trigger is cleared so that the check after the second call cannot see the one left by the
  // first.
  mover.animator->ResetTrigger("Attack1Trigger");

  // With the cooldown ready again, closeness is what remains to hold back the shot.
  mover.shootCDTimer = 0;
  rig.object->transform().Position({0, 0, 2});
  mover.distanceToPlayer = 2;
  mover.HauntPlayer();
  EXPECT_FALSE(mover.animator->GetBool("Attack1Trigger")) << "within half the range";
  // The forced attack state is dropped first, so the enemy can pick the chase on its own in the
  // following frames.
  mover.ChangeState(State::Idle);
  EXPECT_TRUE(FramesUntil([&] { return mover.State == State::Moving; }, 30)) << "it chases instead";
}

TEST_F(EnemyTest, next_to_the_player_it_bites_and_the_bite_hurts) {
  rig.object->transform().Position({0, 0, 1});
  auto* enemy = MakeEnemy("Zombie", {0, 0, 0});
  EXPECT_TRUE(FramesUntil([&] { return Mover(enemy).State == State::Attacking; }, 30));
  EXPECT_TRUE(Mover(enemy).animator->GetBool("Attack2Bool"));
  EXPECT_TRUE(FramesUntil([&] { return manager->HP() < 100; }, 120)) << "the bite's Hit event";
  EXPECT_EQ(enemy->TotalDealtDamage, 10);
  // The passed total equals the dealt one because nothing was absorbed; both grow by the bite's
  // 10.
  EXPECT_EQ(enemy->TotalDealtPassedDamage, 10);
}

TEST_F(EnemyTest, death_runs_once_with_experience_reports_loot_and_the_death_event) {
  auto* enemy = MakeEnemy("Zombie", {10, 0, 10});
  engine::GameObject* loot = engine.CreateObject("Loot", &enemy->gameObject());
  loot->SetActive(false);
  enemy->LootContainer = loot;
  Frames(1);
  int deaths = 0;
  enemy->OnDeath.Connect([&] { ++deaths; });
  int died = 0;
  auto listening = platform::Current().Events().StartListening("EnemyDied", [&] { ++died; });
  // Read before the kill, since the test checks the gain of 10 and not the absolute value.
  const int experience = manager->Experience();
  quest->kills.clear();
  // Twice the health of 100, and the health read at the end is 0, so it does not go negative.
  enemy->TakeDamage(200, DamageType::Hit);
  EXPECT_EQ(Mover(enemy).State, State::Dead);
  // Another hit and a direct Die follow the death. Neither may repeat the event, the experience or
  // the reports, whichever way death is entered.
  enemy->TakeDamage(50, DamageType::Hit);
  enemy->Die();
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(died, 1);
  EXPECT_EQ(manager->Experience(), experience + 10);
  // This enemy never hit the player, so both numbers are 0; after a landed blow of 150 the defeat
  // report below has 150 in both places.
  EXPECT_EQ(analytics->fights, std::vector<std::string>{"Zombie|0|0|Victory"});
  EXPECT_EQ(quest->kills, std::vector<std::string>{"Zombie"});
  EXPECT_TRUE(loot->ActiveSelf());
  EXPECT_EQ(enemy->gameObject().Tag(), "Untagged");
  EXPECT_FALSE(enemy->gameObject().GetComponent<MapMarker>()->isActive);
  EXPECT_TRUE(enemy->GetResourceController()->off);
  EXPECT_EQ(enemy->Health(), 0);
}

TEST_F(EnemyTest, two_kills_within_a_minute_show_the_message_once) {
  auto* first = MakeEnemy("First", {10, 0, 10});
  auto* second = MakeEnemy("Second", {12, 0, 10});
  auto* third = MakeEnemy("Third", {14, 0, 10});
  Frames(1);
  first->Die();
  ASSERT_EQ(hud->StateHeroList.size(), 1u);
  hud->StateHeroList.clear();
  // The fixture's clock is advanced by hand, so the minute passes without running frames.
  services.Clock().Advance(std::chrono::seconds(59));
  second->Die();
  EXPECT_TRUE(hud->StateHeroList.empty()) << "within 60 s of the last one";
  // 61 s after the message but just 2 s after the second kill. The third kill shows a message
  // again, so the minute runs from the last message shown, not from the last kill.
  services.Clock().Advance(std::chrono::seconds(2));
  third->Die();
  EXPECT_EQ(hud->StateHeroList.size(), 1u);
}

TEST_F(EnemyTest, a_dying_hunter_leaves_the_count_once) {
  auto* first = MakeEnemy("First", {3, 0, 0});
  auto* second = MakeEnemy("Second", {-3, 0, 0});
  ASSERT_TRUE(FramesUntil([&] { return rig.controller->HuntingEnemiesCount() == 2; }, 60));
  first->Die();
  first->Die();
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 1);
  // Further frames would reveal a late second decrement, which would bring the count to 0 while
  // the other enemy still hunts.
  Frames(5);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 1);
  // The player's death ends the remaining hunt, and the count must follow from 1 to 0.
  rig.controller->TakeDamage(500, DamageType::None);
  Frames(2);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 0);
  EXPECT_FALSE(Mover(second).isHunting);
}

TEST_F(EnemyTest, a_removed_hunter_leaves_the_count) {
  auto* enemy = MakeEnemy("Zombie", {3, 0, 0});
  ASSERT_TRUE(FramesUntil([&] { return rig.controller->HuntingEnemiesCount() == 1; }, 60));
  // The enemy goes without dying, so nothing in Die can lower the count; the removal has to do it.
  engine::Remove(&enemy->gameObject());
  Frames(1);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 0);
}

TEST_F(EnemyTest, a_killing_blow_reports_the_defeat_and_the_hunters_walk_home) {
  // The first frame at z = 2 fixes the home position. Moving to z = 1 afterwards leaves a way back
  // of 1, more than the 0.5 that counts as home.
  auto* enemy = MakeEnemy("Zombie", {0, 0, 2});
  Frames(1);
  EnemyMovementController& mover = Mover(enemy);
  mover.HeroSpotted();
  enemy->transform().Position({0, 0, 1});
  // The blow is applied by calling its handler, without waiting for an animation. It exceeds the
  // player's health and the full 150 is recorded.
  enemy->HitD(150);
  EXPECT_EQ(rig.mover->State, State::Dead);
  EXPECT_EQ(analytics->fights, std::vector<std::string>{"Zombie|150|150|Defeat"});
  enemy->HitD(10);
  EXPECT_EQ(enemy->TotalDealtDamage, 150) << "no blows on a dead player";
  // The walk home takes many frames, so the test polls for up to 300 of them, and the hunt must be
  // over by the time it gets there.
  EXPECT_TRUE(FramesUntil(
      [&] { return engine::math::Distance(enemy->transform().Position(), enemy->StartPosition) <= 0.5f; },
      300));
  EXPECT_FALSE(mover.isHunting);
}

}  // namespace
