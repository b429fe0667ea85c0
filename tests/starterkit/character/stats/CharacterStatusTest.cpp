// The kit stats: derived values, hits and blocks, level-ups, death and the plain stats that
// never know they are offline.
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "starterkit/character/core/CharacterSystem.h"
#include "starterkit/character/stats/CharacterStatus.h"
#include "starterkit/character/stats/CharacterStatus1.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

class CharacterStatusTest : public EngineFixture {
 protected:
  CharacterStatusTest() { UseShippedContent(engine); }
  // A bare object with the stats of the given class, begun.
  template <class Stats>
  Stats* Bare() {
    // The character system goes on first because the stats hand their attack speed to it. The
    // frame lets both begin before a test changes any values.
    auto* object = engine.CreateObject("target");
    object->AddComponent<CharacterSystem>();
    auto* stats = object->AddComponent<Stats>();
    Frames(1);
    return stats;
  }
  platform::fakes::PlatformTestServices services;
};

// There is no inventory on the bare object, so the sums it would supply are set by hand: 1 for the
// attack speed and 0 for damage and defence. StateCal must also pass the speed on to the character
// system.
TEST_F(CharacterStatusTest, the_defaults_derive_health_mana_damage_defence_and_attack_speed) {
  auto* stats = Bare<CharacterStatus>();
  stats->AttackSpeedInventory = 1;
  stats->DamageInventory = 0;
  stats->DefendInventory = 0;
  stats->StateCal();
  EXPECT_EQ(stats->HPmax, 20);
  EXPECT_EQ(stats->SPmax, 16);
  EXPECT_EQ(stats->Damage, 5);
  EXPECT_EQ(stats->Defend, 1);
  EXPECT_FLOAT_EQ(stats->AttackSpeed, 1.04f);
  EXPECT_FLOAT_EQ(stats->gameObject().GetComponent<CharacterSystem>()->speedAttack, 1.04f);
}

// The derived values stop at the largest int32_t. Wrapping around would turn a huge attribute into
// negative health or damage.
TEST_F(CharacterStatusTest, attributes_from_a_peer_or_the_store_never_overflow_the_derived_values) {
  auto* stats = Bare<CharacterStatus>();
  stats->STR = std::numeric_limits<int32_t>::max();
  stats->INT = std::numeric_limits<int32_t>::max();
  stats->StateCal();
  EXPECT_EQ(stats->HPmax, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(stats->Damage, std::numeric_limits<int32_t>::max());
}

// The first numbers and flag are the state before the hit; the rest are what must follow. The
// field shown is the value that ApplayDamage returns.
struct HitCase {
  const char* what;
  int32_t damage, defend, sp, hp;
  bool blocking;
  int32_t shown, sp_after, hp_after;
  bool blocking_after;
};

class CharacterStatusHitTest : public CharacterStatusTest, public ::testing::WithParamInterface<HitCase> {};

// Uses CharacterStatus1 because the plain stats lose no health offline. StateCal turns the base
// defence into the one used by the hit, and mana and health are set after it so that it cannot
// change them.
TEST_P(CharacterStatusHitTest, a_hit_offline_on_the_stats_with_a_frame_step) {
  const HitCase& c = GetParam();
  auto* stats = Bare<CharacterStatus1>();
  stats->BaseDefend = c.defend;
  stats->DefendInventory = 0;
  stats->StateCal();
  stats->SP = c.sp;
  stats->HP = c.hp;
  stats->isBlocking = c.blocking;
  EXPECT_EQ(stats->ApplayDamage(c.damage, {0, 0, 1}, nullptr), c.shown);
  EXPECT_EQ(stats->SP, c.sp_after);
  EXPECT_EQ(stats->HP, c.hp_after);
  EXPECT_EQ(stats->isBlocking, c.blocking_after);
}

// Damage is the hit less defence, but at least 1: 3 - 5 gives 1. A block costs 5 mana and takes
// the whole hit. With only 4 it drops, the mana stays, and 8 - 1 = 7 brings health from 10 to 3.
// Health of exactly 0 can still be hit, down to -2, while -1 is left alone and returns 0.
INSTANTIATE_TEST_SUITE_P(
    Hits, CharacterStatusHitTest,
    ::testing::Values(HitCase{"damage 3 against defence 5 gives 1", 3, 5, 10, 10, false, 1, 10, 9, false},
                      HitCase{"a block with mana 5 absorbs the hit", 8, 1, 5, 10, true, 0, 0, 10, false},
                      HitCase{"a block with mana 4 drops and the hit applies", 8, 1, 4, 10, true, 7, 4, 3,
                              false},
                      HitCase{"health exactly 0 still takes damage", 3, 1, 0, 0, false, 2, 0, -2, false},
                      HitCase{"health below 0 takes nothing", 3, 1, 0, -1, false, 0, 0, -1, false}),
    CaseNames([](const HitCase& c) { return c.what; }));

// The hit still returns its damage after defence, so the return value says nothing about health
// lost. The frames give a delayed death time to show.
TEST_F(CharacterStatusTest, the_plain_stats_lose_no_health_offline_and_never_die) {
  auto* stats = Bare<CharacterStatus>();
  stats->HP = 1;
  EXPECT_EQ(stats->ApplayDamage(50, {}, nullptr), 50 - stats->Defend);
  EXPECT_EQ(stats->HP, 1);
  Frames(3);
  EXPECT_FALSE(stats->gameObject().GetComponent<CharacterSystem>()->IsDead);
}

// The two level-ups cost 54 experience together, and the 6 left over stay to count toward the next
// threshold, 102.
TEST_F(CharacterStatusTest, experience_of_60_levels_up_twice_in_one_frame_step) {
  auto* stats = Bare<CharacterStatus1>();
  stats->EXP = 60;
  Frames(1);
  EXPECT_EQ(stats->LEVEL, 3);
  EXPECT_EQ(stats->EXPmax, 102);
  EXPECT_EQ(stats->EXP, 6);
  EXPECT_EQ(stats->StatusPoint, 6);
}

// With a threshold of 0 that never grows, the experience of 5 would always be enough, and a
// level-up loop without a guard would not end.
TEST_F(CharacterStatusTest, an_experience_threshold_of_zero_or_less_levels_up_never) {
  auto* stats = Bare<CharacterStatus1>();
  stats->EXPmax = 0;
  stats->EXPPlus = 0;
  stats->EXP = 5;
  Frames(2);
  EXPECT_EQ(stats->LEVEL, 1);
}

// EXPPlus of 0 keeps the threshold from rising, so the experience would pay for far more levels
// than the limit. One frame must stop at kMaxLevelUps, which bounds the work done in a frame.
TEST_F(CharacterStatusTest, a_huge_experience_levels_up_at_most_100_times_a_frame_step) {
  auto* stats = Bare<CharacterStatus1>();
  stats->EXPPlus = 0;
  stats->EXP = 1000000;
  Frames(1);
  EXPECT_EQ(stats->LEVEL, 1 + CharacterStatus::kMaxLevelUps);
}

TEST_F(CharacterStatusTest, regeneration_above_the_maximum_is_cut_back_the_same_frame_step) {
  auto* stats = Bare<CharacterStatus1>();
  stats->HP = stats->HPmax;
  // Puts the last regeneration into the past so that one falls due in the next frame. Health is
  // already full, so whatever it adds has to be cut off again.
  stats->lastRegen = -5;
  Frames(1);
  EXPECT_EQ(stats->HP, stats->HPmax);
}

// The zombie is held through a Ref because it is removed during the test and the check reads the
// Ref afterwards. The corpse is an object of its own, found by name, and 11 * 60 frames carry it
// past its 10 seconds.
TEST_F(CharacterStatusTest, death_at_zero_health_leaves_a_corpse_for_10_s_and_rewards_the_killer) {
  engine::Ref<engine::GameObject> zombie = engine.Templates().Instantiate("Kit/Zombie");
  auto* hero = engine.Templates().Instantiate("Kit/Hero");
  Frames(1);
  auto* stats = zombie->GetComponent<CharacterStatus>();
  stats->ApplayDamage(1000, {0, 0, 30}, hero);
  Frames(2);
  EXPECT_FALSE(zombie);
  ASSERT_NE(engine::GameObject::Find("ZombieCorpse(Clone)"), nullptr);
  EXPECT_EQ(hero->GetComponent<CharacterStatus>()->LEVEL, 3);  // 60 experience from the zombie
  Frames(11 * 60);
  EXPECT_EQ(engine::GameObject::Find("ZombieCorpse(Clone)"), nullptr);
}

// The rock has no CharacterStatus to receive experience. The reward must be skipped without
// stopping the zombie's own death.
TEST_F(CharacterStatusTest, a_killer_without_stats_gets_nothing) {
  engine::Ref<engine::GameObject> zombie = engine.Templates().Instantiate("Kit/Zombie");
  auto* rock = engine.CreateObject("rock");
  Frames(1);
  zombie->GetComponent<CharacterStatus>()->ApplayDamage(1000, {}, rock);
  Frames(2);
  EXPECT_FALSE(zombie);
}

// The limit of 5 is the same as the price of an absorbed hit, so a raised block can pay for at
// least one.
TEST_F(CharacterStatusTest, a_block_is_raised_only_with_mana_for_it) {
  auto* stats = Bare<CharacterStatus1>();
  stats->SP = 4;
  stats->Block();
  EXPECT_FALSE(stats->isBlocking);
  stats->SP = 5;
  stats->Block();
  EXPECT_TRUE(stats->isBlocking);
}

}  // namespace
}  // namespace vorlane::testing
