// The kit character's core on the shipped hero template: combo presses and chains, steering,
// the hit freeze and death in state-machine mode.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "starterkit/character/core/CharacterMotor.h"
#include "starterkit/character/core/CharacterSystem.h"
#include "starterkit/character/stats/CharacterStatus.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

// Wait() turns seconds into a rounded count of these frames: 0.3 s is 18 and 0.25 s is 15.
constexpr float kFrame = 1.0f / 60;

class CharacterSystemTest : public EngineFixture {
 protected:
  // The shipped content comes first because the template is taken from it; the two frames let the
  // new hero settle before a test presses anything.
  CharacterSystemTest() {
    UseShippedContent(engine);
    hero = engine.Templates().Instantiate("Kit/Hero");
    system = hero->GetComponent<CharacterSystem>();
    animator = hero->GetComponent<engine::Animator>();
    Frames(2, kFrame);
  }
  // What the core last asked the animator to show, to be compared with the constants of
  // CharacterSystem.
  int32_t State() const { return animator->GetInteger("State"); }
  // Frames for `seconds` of game time.
  void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* hero = nullptr;
  CharacterSystem* system = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(CharacterSystemTest, two_presses_0_3_s_apart_chain_into_the_next_attack_and_the_chain_then_stops) {
  system->Attack();
  Wait(0.3f);
  system->Attack();
  // The second press is far enough from the first to be counted and early enough to join its
  // chain.
  EXPECT_EQ(system->attackStack, 2);
  Wait(0.25f);  // the first attack ended within 0.5 s of the second press
  EXPECT_EQ(system->attackStep, 1);
  EXPECT_EQ(State(), CharacterSystem::kAttacking);
  Wait(0.6f);  // the second ended after the stack was cleared
  // At 1.15 s the step has moved on although the chain stopped, so a later press takes up the
  // third attack, not the first.
  EXPECT_EQ(system->attackStep, 2);
  EXPECT_EQ(system->attackStack, 0);
  EXPECT_EQ(State(), CharacterSystem::kIdle);
}

TEST_F(CharacterSystemTest, presses_0_1_s_apart_count_once_and_one_0_6_s_later_starts_a_new_chain) {
  system->Attack();
  Wait(0.1f);
  system->Attack();
  // A press this soon after a counted one is ignored, so holding or hammering the button does not
  // fill the stack.
  EXPECT_EQ(system->attackStack, 1);
  Wait(0.5f);
  EXPECT_EQ(system->attackStack, 0);
  system->Attack();
  EXPECT_EQ(system->attackStack, 1);
}

TEST_F(CharacterSystemTest, single_presses_far_apart_walk_the_combo_and_wrap_to_its_first_attack) {
  std::vector<int32_t> steps;
  for (int i = 0; i < 4; ++i) {
    system->Attack();
    Wait(1.2f);
    steps.push_back(system->attackStep);
  }
  // The step outlives a cleared stack. With three attacks it runs 1, 2 and then back to 0, so the
  // fourth press plays the first attack again.
  EXPECT_EQ(steps, (std::vector<int32_t>{1, 2, 0, 1}));
}

TEST_F(CharacterSystemTest, a_combo_entry_that_is_no_number_plays_nothing_and_is_logged_once) {
  system->ComboAttackLists = {"0,x,2"};
  Frames(1, kFrame);
  system->Attack();
  Wait(1.2f);
  // The first press plays the sound entry 0 and leaves the step on "x"; the ASSERT makes sure the
  // presses below meet the bad entry.
  ASSERT_EQ(system->attackStep, 1);
  for (int i = 0; i < 3; ++i) {
    system->Attack();
    Wait(0.5f);
    EXPECT_NE(State(), CharacterSystem::kAttacking);
  }
  // Three presses meet the same entry, yet the log gains a single line.
  EXPECT_EQ(services.LogLines().Count("is not a whole number"), 1u);
}

TEST_F(CharacterSystemTest, without_combo_lists_a_hit_freeze_never_ends) {
  system->ComboAttackLists.clear();
  // A hero ignores GotHit, so the flag must be off for the freeze to start at all.
  system->IsHero = false;
  system->GotHit(1);
  Wait(1);
  // Still frozen after 60 frames, where the same character with its combo lists recovers within 3.
  EXPECT_TRUE(system->hited);
  const glm::vec3 before = hero->transform().Position();
  system->Moving({1, 0, 0}, 1);
  EXPECT_EQ(hero->transform().Position(), before);
}

TEST_F(CharacterSystemTest, a_hero_never_flinches_and_another_character_freezes_for_the_frame) {
  system->GotHit(1);
  EXPECT_FALSE(system->hited);
  system->IsHero = false;
  system->GotHit(1);
  EXPECT_TRUE(system->hited);
  EXPECT_EQ(State(), CharacterSystem::kHit);
  Frames(3, kFrame);
  EXPECT_FALSE(system->hited);
  EXPECT_EQ(State(), CharacterSystem::kIdle);
}

TEST_F(CharacterSystemTest, during_an_attack_steering_is_halved_and_back_to_full_once_the_flag_drops) {
  // Raised by hand with no press behind it, so the one frame below is enough to end the slowdown.
  system->attacking = true;
  system->Moving({0, 0, 1}, 1);
  EXPECT_FLOAT_EQ(system->speedMoveMult, 0.5f);
  Frames(1, kFrame);
  EXPECT_FLOAT_EQ(system->speedMoveMult, 1.0f);
}

TEST_F(CharacterSystemTest, a_point_within_0_1_stops_the_motor_and_shows_idle) {
  // The height is ignored: the point lies 3 units up, but its ground distance is 0.05, which is
  // inside the limit.
  system->MoveToPosition(hero->transform().Position() + glm::vec3(0.05f, 3, 0), 1, 0);
  EXPECT_EQ(hero->GetComponent<CharacterMotor>()->movementVector, glm::vec3(0.0f));
  EXPECT_EQ(State(), CharacterSystem::kIdle);
}

TEST_F(CharacterSystemTest, a_dead_character_shows_state_5_every_frame) {
  system->IsDead = true;
  for (int i = 0; i < 3; ++i) {
    // Both calls would give a living character another state. They are made before each frame, so
    // death has to win over them again every time.
    system->AnimationMove(1);
    system->GotHit(1);
    Frames(1, kFrame);
    EXPECT_EQ(State(), CharacterSystem::kDead);
  }
}

}  // namespace
}  // namespace vorlane::testing
