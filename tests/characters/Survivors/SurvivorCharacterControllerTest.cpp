// Survivor bots: the share of a hit their armour lets through, their start health, the gear
// candidate draw and its restore, and the weapon values a weapon type text gives.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/Enemies/EnemyFight.h"
#include "characters/Survivors/SurvivorCharacterController.h"
#include "characters/Survivors/SurvivorMovementController.h"
#include "hud/FloatingTextController.h"
#include "support/CaseName.h"

namespace {

using vorlane::testing::EnemyFight;
using Survivor = SurvivorCharacterController;

// One row of the armour table: the armour value and the share of a hit that gets through, rounded
// to three decimals.
struct FactorCase {
  const char* name;
  int armour;
  float factor;
};

class SurvivorArmourFactorTest : public ::testing::TestWithParam<FactorCase> {};

// Each doubling of armour takes about 0.149 off the factor: 0.747 at 5, 0.598 at 10, 0.449 at 20,
// 0.300 at 40. Carried back to 1 the same line would give about 1.094, so the factor is capped at
// 1, and it meets the floor of 0.2 at about 64. The tolerance covers the rounding of the table's
// values.
TEST_P(SurvivorArmourFactorTest, factor_falls_with_the_log_of_armour_down_to_a_fifth) {
  EXPECT_NEAR(Survivor::ArmorFactor(GetParam().armour), GetParam().factor, 0.0015f);
}

INSTANTIATE_TEST_SUITE_P(Armour, SurvivorArmourFactorTest,
                         ::testing::ValuesIn(std::vector<FactorCase>{
                             {"none", 0, 1.0f},
                             {"negative_is_none", -5, 1.0f},
                             {"one", 1, 1.0f},
                             {"two", 2, 0.945f},
                             {"five", 5, 0.747f},
                             {"ten", 10, 0.598f},
                             {"twenty", 20, 0.449f},
                             {"forty", 40, 0.300f},
                             {"sixty", 60, 0.213f},
                             {"sixty_four", 64, 0.2f},
                             {"hundred", 100, 0.2f},
                         }),
                         ::vorlane::testing::CaseNames([](const FactorCase& c) { return c.name; }));

// Bots on the survivors' own animator, whose weapon values these tests read.
class SurvivorTest : public EnemyFight {
 protected:
  // The health passed in is the start value. Tests that need the bot running call Frames(1)
  // themselves, so a test can also look at a bot before its first frame.
  Survivor* MakeSurvivor(int health = 100) {
    auto* bot = MakeEnemy<Survivor, SurvivorMovementController>("Survivor", {10, 0, 10}, health);
    bot->gameObject().GetComponent<engine::Animator>()->ControllerPath("Enemies/Survivor");
    return bot;
  }
};

// Armour 10 gives a factor of about 0.598, so 100 becomes 59.8 and is rounded to 60; cutting it
// off would give 59. The return value, the health lost and the floating text must all carry this
// reduced amount.
TEST_F(SurvivorTest, hundred_damage_at_armour_ten_takes_sixty) {
  auto* bot = MakeSurvivor();
  Frames(1);
  // Read back instead of assumed to be 100, so the check holds whatever health the bot has after
  // its first frame.
  const int before = bot->Health();
  bot->Armor = 10;
  EXPECT_EQ(bot->TakeDamage(100, DamageType::Shoot), 60);
  EXPECT_EQ(bot->Health(), before - 60);
  // Stops the test here when no text was requested, because back() on an empty list is undefined.
  ASSERT_FALSE(FloatingTextController::Requests().empty());
  EXPECT_EQ(FloatingTextController::Requests().back().text, "-60");
}

// The killing hit returns the full 1000 and is not cut down to the health that was left. The
// second hit returns 0 and must not add another fight report, so the list stays at one entry.
TEST_F(SurvivorTest, a_killing_hit_kills_once_and_a_dead_bot_takes_nothing) {
  auto* bot = MakeSurvivor();
  Frames(1);
  EXPECT_EQ(bot->TakeDamage(1000, DamageType::Hit), 1000);
  EXPECT_EQ(Mover(bot).State, BaseMovementController::CharacterState::Dead);
  EXPECT_EQ(bot->TakeDamage(10, DamageType::Hit), 0);
  EXPECT_EQ(analytics->fights.size(), 1u);
}

struct HealthCase {
  const char* name;
  int start;
  int drawn;  // queued answer of the integer draw
  int low;    // the lower end the bot asks for
};

class SurvivorStartHealthTest : public EnemyFight, public ::testing::WithParamInterface<HealthCase> {};

// The first call uses an unqueued draw and checks only the range; the second queues an answer and
// checks that it becomes the health unchanged. The top end is excluded, so a start of 100 gives at
// most 99.
TEST_P(SurvivorStartHealthTest, start_health_draws_from_seven_tenths_up_to_below_the_start) {
  auto* bot = MakeEnemy<Survivor>("Survivor", {10, 0, 10}, GetParam().start);
  Frames(1);
  bot->SetStartHealth();
  EXPECT_GE(bot->Health(), GetParam().low);
  // The maximum keeps the range at least one value wide. For a start of 1 the low end is 0, both
  // arguments are 1, and 0 is the only health allowed.
  EXPECT_LT(bot->Health(), std::max(GetParam().start, GetParam().low + 1));
  services.Random().QueueInt(GetParam().drawn);
  bot->SetStartHealth();
  EXPECT_EQ(bot->Health(), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Health, SurvivorStartHealthTest,
                         ::testing::ValuesIn(std::vector<HealthCase>{
                             {"hundred_low_end", 100, 70, 70},
                             {"hundred_high_end", 100, 99, 70},
                             {"odd_start_truncates", 15, 10, 10},
                             {"one_gives_zero_low", 1, 0, 0},
                         }),
                         ::vorlane::testing::CaseNames([](const HealthCase& c) { return c.name; }));

// The num of 99 is a marker that fits no index in these short lists, so a test can tell whether a
// draw has written to the candidate.
std::vector<SurvivorEquip> Candidates(const std::vector<float>& chances) {
  std::vector<SurvivorEquip> list;
  for (float chance : chances) {
    SurvivorEquip equip;
    equip.Chance = chance;
    equip.num = 99;
    list.push_back(equip);
  }
  return list;
}

class SurvivorDrawTest : public EnemyFight {};

// Index 2 has chance 0 and the queued roll of 100 is above every chance here, so only a path that
// skips the rolls can return 2. A bot restored with its old gear therefore keeps it.
TEST_F(SurvivorDrawTest, a_restored_index_is_taken_without_a_roll_even_at_chance_zero) {
  auto list = Candidates({50, 50, 0});
  services.Random().QueueFloat(100);  // would fail any roll, but none is made
  EXPECT_EQ(Survivor::DrawCandidate(list, 2), 2);
  EXPECT_EQ(list[2].num, 99);  // untouched: no draw ran
}

// Rolls are taken in list order and a roll equal to the chance still passes. Index 0 drops out,
// leaving 1 and 2, and the integer draw of 1 picks the second of those, which is index 2. An index
// of -1 asks for a fresh draw.
TEST_F(SurvivorDrawTest, only_candidates_whose_roll_is_within_their_chance_take_part) {
  auto list = Candidates({30, 50, 80});
  services.Random().QueueFloat(40);  // 40 > 30: out
  services.Random().QueueFloat(50);  // 50 <= 50: in
  services.Random().QueueFloat(80);  // 80 <= 80: in
  services.Random().QueueInt(1);     // the second of those in
  EXPECT_EQ(Survivor::DrawCandidate(list, -1), 2);
  // A draw writes each candidate's own index into num, including the one that failed its roll.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list[static_cast<size_t>(i)].num, i);
}

// The index is the stored choice handed to the draw; -1 stands for none stored.
struct EmptyDrawCase {
  const char* name;
  std::vector<float> chances;
  int index;
};

class SurvivorEmptyDrawTest : public EnemyFight, public ::testing::WithParamInterface<EmptyDrawCase> {};

// Index 2 in a list of two is one past the end and must not be read. Every roll is queued as 100,
// above all the chances in the table, so falling back to a fresh draw would not find a candidate
// either.
TEST_P(SurvivorEmptyDrawTest, draws_without_a_candidate_leave_the_slot_empty) {
  auto list = Candidates(GetParam().chances);
  for (size_t i = 0; i < list.size(); ++i) services.Random().QueueFloat(100);
  EXPECT_EQ(Survivor::DrawCandidate(list, GetParam().index), -1);
}

INSTANTIATE_TEST_SUITE_P(Empty, SurvivorEmptyDrawTest,
                         ::testing::ValuesIn(std::vector<EmptyDrawCase>{
                             {"empty_list", {}, -1},
                             {"no_candidate_passes", {10, 20}, -1},
                             {"stored_index_past_the_list", {50, 50}, 2},
                             {"stored_index_into_an_empty_list", {}, 0},
                         }),
                         ::vorlane::testing::CaseNames([](const EmptyDrawCase& c) { return c.name; }));

struct WeaponTypeCase {
  const char* text;
  int first;
  int second;
};

class SurvivorWeaponTypeTest : public SurvivorTest, public ::testing::WithParamInterface<WeaponTypeCase> {};

// A text of two numbers joined by a dash gives both parts, and a single number gives the first
// with 0 as the second. Anything else falls back to -1 and 0 as a whole: "3-" does not keep its 3.
// The pair has to agree between the mover's field and the animator's two integers.
TEST_P(SurvivorWeaponTypeTest, weapon_type_text_sets_the_animators_weapon_pair) {
  auto* bot = MakeSurvivor();
  Frames(1);
  bot->UseWeaponStats(GetParam().text, 12.5f, 30, 1.5f);
  const auto& type = bot->gameObject().GetComponent<SurvivorMovementController>()->currentWeaponType;
  EXPECT_EQ(type.FirstType, GetParam().first);
  EXPECT_EQ(type.SecondType, GetParam().second);
  EXPECT_EQ(bot->animator->GetInteger("Weapon"), GetParam().first);
  EXPECT_EQ(bot->animator->GetInteger("RightWeapon"), GetParam().second);
  EXPECT_FLOAT_EQ(bot->currentWeaponRange, 12.5f);
  EXPECT_EQ(bot->currentWeaponDamage, 30);
  // The speed passed in was 1.5, yet both the bot and its animator end at 1.0, while range and
  // damage are taken over as given.
  EXPECT_FLOAT_EQ(bot->currentAttackSpeed, 1.0f);
  EXPECT_FLOAT_EQ(bot->animator->GetFloat("AttackSpeed"), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Types, SurvivorWeaponTypeTest,
                         ::testing::ValuesIn(std::vector<WeaponTypeCase>{
                             {"3-1", 3, 1},
                             {"7", 7, 0},
                             {"", -1, 0},
                             {"3-", -1, 0},
                             {"-1", -1, 0},
                             {"1-2-3", -1, 0},
                             {"pistol", -1, 0},
                         }),
                         ::vorlane::testing::CaseNames([](const WeaponTypeCase& c) {
                           // The prefix gives the case with the empty text a name as well.
                           return std::string("text_") + c.text;
                         }));

// Weapon stats are set first so that every value differs from the bare-hand one; a value that
// UseBareHands forgot to replace would show up. The animator ends on -1 and 0, the same pair an
// unreadable weapon type gives.
TEST_F(SurvivorTest, bare_hands_reach_one_hit_nine_at_speed_eight_tenths) {
  auto* bot = MakeSurvivor();
  Frames(1);
  bot->UseWeaponStats("3-1", 5, 20, 3);
  bot->UseBareHands();
  EXPECT_EQ(bot->WeaponID, 0u);
  EXPECT_FLOAT_EQ(bot->currentWeaponRange, 1.0f);
  EXPECT_EQ(bot->currentWeaponDamage, 9);
  EXPECT_FLOAT_EQ(bot->currentAttackSpeed, 0.8f);
  EXPECT_FLOAT_EQ(bot->animator->GetFloat("AttackSpeed"), 0.8f);
  EXPECT_EQ(bot->animator->GetInteger("Weapon"), -1);
  EXPECT_EQ(bot->animator->GetInteger("RightWeapon"), 0);
}

// No frame runs here, so these are the values the bot is built with. The -1 matters because
// DrawCandidate takes it as a request to draw, whereas a default of 0 would be taken as a stored
// choice of the first candidate.
TEST_F(SurvivorTest, a_new_bot_has_drawn_nothing_yet) {
  auto* bot = MakeSurvivor();
  for (int index : {bot->randomHeadNum, bot->randomBodyNum, bot->randomLegsNum, bot->randomBootsNum,
                    bot->randomWeaponNum, bot->randomAppearanceNum}) {
    EXPECT_EQ(index, -1);
  }
  EXPECT_FLOAT_EQ(bot->currentWeaponRange, 0.0f);
  EXPECT_EQ(bot->currentWeaponDamage, 0);
}

}  // namespace
