// The legacy clip player's clip states: layers that play side by side, a clip's own speed and
// time, queued clips, and a clip played again going on from where it is.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

class AnimationTest : public EngineFixture {
 protected:
  AnimationTest() {
    animation = engine.CreateObject("Zombie")->AddComponent<engine::Animation>();
    // A clip is its name, its length in seconds, whether it loops, and its events, of which there
    // are none here.
    animation->AddClip({"Idle", 1.0f, true, {}});
    animation->AddClip({"Run", 1.0f, true, {}});
    animation->AddClip({"Attack", 0.5f, false, {}});
    animation->AddClip({"Hit", 0.4f, false, {}});
  }
  engine::Animation* animation = nullptr;
};

TEST_F(AnimationTest, a_clip_of_another_layer_plays_beside_and_one_of_the_same_layer_stops_the_other) {
  animation->Play("Run");
  // Set before Play, since a clip stops the others of its own layer. Run and Idle share the
  // default layer, so Idle later stops Run and leaves Attack alone.
  animation->State("Attack")->layer = 2;
  animation->Play("Attack");
  EXPECT_TRUE(animation->IsPlaying("Run"));
  EXPECT_TRUE(animation->IsPlaying("Attack"));
  EXPECT_EQ(animation->Playing(), "Attack");
  animation->Play("Idle");
  EXPECT_FALSE(animation->IsPlaying("Run"));
  EXPECT_TRUE(animation->IsPlaying("Attack"));
  // StopAll reaches across the layers, so Attack on layer 2 ends too.
  animation->Play("Hit", engine::PlayMode::StopAll);
  EXPECT_FALSE(animation->IsPlaying("Idle"));
  EXPECT_FALSE(animation->IsPlaying("Attack"));
}

TEST_F(AnimationTest, a_clips_own_speed_and_time_move_it_and_its_normalized_time_follows) {
  animation->Play("Attack");
  animation->State("Attack")->speed = 2;
  Frames(1, 0.1f);
  // 0.1 s at speed 2 moves the clip by 0.2 s, which is 0.4 of its 0.5 s.
  EXPECT_NEAR(animation->State("Attack")->time, 0.2f, 1e-5);
  EXPECT_NEAR(animation->State("Attack")->NormalizedTime(), 0.4f, 1e-5);
  animation->State("Attack")->NormalizedTime(0);
  // Back at the start, two frames reach 0.4 s, still inside the clip; the third would reach 0.6 s
  // and ends it.
  Frames(2, 0.1f);
  EXPECT_TRUE(animation->IsPlaying("Attack"));
  Frames(1, 0.1f);
  EXPECT_FALSE(animation->IsPlaying("Attack"));
}

TEST_F(AnimationTest, a_clip_played_again_goes_on_and_one_that_ended_starts_over) {
  animation->Play("Attack");
  Frames(2, 0.1f);
  animation->Play("Attack");
  EXPECT_NEAR(animation->Time(), 0.2f, 1e-5);
  // 0.2 s and 0.4 s more pass the end at 0.5 s, so the next Play finds the clip stopped.
  Frames(4, 0.1f);
  animation->Play("Attack");
  EXPECT_FLOAT_EQ(animation->Time(), 0);
}

TEST_F(AnimationTest, a_queued_clip_starts_when_its_layer_is_free) {
  animation->Play("Attack");
  animation->PlayQueued("Hit");
  EXPECT_FALSE(animation->IsPlaying("Hit"));
  // 0.6 s is past the end of Attack but leaves Hit well inside its own 0.4 s.
  Frames(6, 0.1f);
  EXPECT_TRUE(animation->IsPlaying("Hit"));
  animation->Stop();
  // Nothing is playing after Stop, so the queued clip starts at once, without a frame in between.
  EXPECT_TRUE(animation->PlayQueued("Idle"));
  EXPECT_TRUE(animation->IsPlaying("Idle"));
  EXPECT_FALSE(animation->PlayQueued("Fly"));
}

TEST_F(AnimationTest, the_default_clip_is_the_one_named_by_clip) {
  animation->clip = "Run";
  EXPECT_TRUE(animation->Play());
  EXPECT_EQ(animation->Playing(), "Run");
  // An unknown name gives null, so a caller must check before using the state.
  EXPECT_EQ(animation->State("Fly"), nullptr);
}

}  // namespace
}  // namespace vorlane::testing
