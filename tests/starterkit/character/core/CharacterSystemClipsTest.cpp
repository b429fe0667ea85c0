// The kit character's core in clip-list mode on the shipped zombie ("Idle", "Run", "Hit",
// "Attack1", "Attack2"): attacks on layer 2 at the attack speed, the hit at its clip time, chains
// and the clips of moving and being hit.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Templates.h"
#include "engine/animation/Animation.h"
#include "starterkit/character/core/CharacterSystem.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

constexpr float kClipFrame = 1.0f / 60;

class CharacterSystemClipsTest : public EngineFixture {
 protected:
  CharacterSystemClipsTest() {
    UseShippedContent(engine);
    zombie = engine.Templates().Instantiate("Kit/Zombie");
    system = zombie->GetComponent<CharacterSystem>();
    clips = zombie->GetComponent<engine::Animation>();
    Frames(2, kClipFrame);
  }
  void Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kClipFrame)), kClipFrame); }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* zombie = nullptr;
  CharacterSystem* system = nullptr;
  engine::Animation* clips = nullptr;
};

TEST_F(CharacterSystemClipsTest, a_press_plays_the_first_attack_on_layer_2_at_the_attack_speed) {
  EXPECT_EQ(clips->Playing(), "Idle");
  system->Attack();
  EXPECT_EQ(clips->clip, "Attack1");
  EXPECT_TRUE(clips->IsPlaying("Attack1"));
  Frames(1, kClipFrame);
  EXPECT_EQ(clips->State("Attack1")->layer, 2);
  EXPECT_FLOAT_EQ(clips->State("Attack1")->speed, system->speedAttack + system->SpeedAttack);
  EXPECT_TRUE(system->attacking);
}

TEST_F(CharacterSystemClipsTest, single_presses_walk_the_two_attacks_and_wrap) {
  std::vector<int32_t> steps;
  for (int i = 0; i < 3; ++i) {
    system->Attack();
    Wait(1.0f);
    steps.push_back(system->attackStep);
  }
  EXPECT_EQ(steps, (std::vector<int32_t>{1, 0, 1}));
  EXPECT_FALSE(clips->IsPlaying("Attack1"));  // a chain that does not go on stops the clips
}

TEST_F(CharacterSystemClipsTest, two_presses_0_3_s_apart_chain_into_the_second_attack) {
  system->Attack();
  Wait(0.3f);
  system->Attack();
  Wait(0.25f);
  EXPECT_EQ(system->attackStep, 1);
  EXPECT_TRUE(clips->IsPlaying("Attack2"));
}

TEST_F(CharacterSystemClipsTest, moving_runs_at_twice_the_magnitude_and_a_hit_plays_alone) {
  system->AnimationMove(0.8f);
  EXPECT_TRUE(clips->IsPlaying("Run"));
  EXPECT_FLOAT_EQ(clips->State("Run")->speed, 1.6f);
  system->AnimationMove(0);
  Frames(30, kClipFrame);
  EXPECT_EQ(clips->Playing(), "Idle");
  system->GotHit(1);
  EXPECT_EQ(clips->Playing(), "Hit");
  EXPECT_FALSE(clips->IsPlaying("Idle"));
  Frames(3, kClipFrame);
  EXPECT_FALSE(system->hited);
  EXPECT_EQ(clips->Playing(), "Idle");
}

}  // namespace
}  // namespace vorlane::testing
