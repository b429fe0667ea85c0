/*
 * Checks a camera rig that glides toward a goal, its target's position plus a fixed offset, and
 * the cases in which it must hold still. The base fixture makes a rig and a target; a test sets a
 * known gap, runs frames and measures what is left of it. The rig needs one frame to begin before
 * its steps count, so tests that compare exact gaps spend that frame first and then set the gap
 * afresh. A second fixture adds the player, whose arrival flag is shared by the whole process and
 * has to be put back after use.
 */
#include <gtest/gtest.h>

#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavigationService.h"
#include "player/PlayerMainCharacterController.h"
#include "starterkit/cameras/FollowTarget.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/player/PlayerRig.h"

namespace {

class FollowTargetTest : public vorlane::testing::EngineFixture {
 protected:
  FollowTargetTest() {
    rig = engine.CreateObject("CameraRig")->AddComponent<FollowTarget>();
    followed = engine.CreateObject("Followed");
  }
  // The rig starts at rest `gap` units behind its goal along x.
  void AtRestBehind(float gap) {
    rig->target = followed;
    // With the default offset of (0, 7.5, 0), a target at the origin and a gap of 10, the rig
    // lands at (-10, 7.5, 0).
    rig->transform().Position(followed->transform().Position() + rig->offset - glm::vec3(gap, 0, 0));
    // Speed left from earlier frames would carry into the next step and change the gap it leaves.
    rig->velocity = glm::vec3(0);
  }
  // A length has no sign, so this cannot tell a rig short of its goal from one past it; the
  // overshoot test compares positions instead.
  float Gap() const {
    return glm::length(followed->transform().Position() + rig->offset - rig->transform().Position());
  }

  platform::fakes::PlatformTestServices services;
  FollowTarget* rig = nullptr;
  engine::GameObject* followed = nullptr;
};

TEST_F(FollowTargetTest, look_at_places_the_rig_over_the_point_at_once_and_keeps_the_smoothing_state) {
  rig->velocity = {1, 2, 3};
  rig->LookAt({10, 0, 4});
  EXPECT_EQ(rig->transform().Position(), glm::vec3(10, 7.5f, 4));
  // LookAt moves the rig without touching its speed, so a glide resumes with the speed it had.
  EXPECT_EQ(rig->velocity, glm::vec3(1, 2, 3));
  EXPECT_EQ(FollowTarget::Instance(), rig);
}

struct Rate {
  const char* what;
  float fps;
};

class FollowTargetRateTest : public FollowTargetTest, public ::testing::WithParamInterface<Rate> {};

// Two frames' smoothing time makes the approach the same per frame at any frame rate.
TEST_P(FollowTargetRateTest, a_gap_of_ten_closes_frame_by_frame_the_same_at_any_rate) {
  AtRestBehind(10);
  Frames(1);  // the rig's first frame begins it; its late step runs from here on
  // Set again so that the first expected gap counts from exactly 10 and from rest, whatever the
  // beginning frame did.
  AtRestBehind(10);
  // The values fit critically damped smoothing stepped by half its smoothing time: from rest a gap
  // of 10 becomes 10 * 2 / 2.715 = 7.37. Later ratios differ (4.07 / 7.37 is 0.55) because the
  // speed gained carries over from frame to frame.
  constexpr std::array<float, 5> kGaps{7.37f, 4.07f, 2.00f, 0.92f, 0.41f};
  for (size_t frame = 0; frame < kGaps.size(); ++frame) {
    Frames(1, 1 / GetParam().fps);
    EXPECT_NEAR(Gap(), kGaps[frame], 0.01f) << "frame " << frame + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, FollowTargetRateTest,
                         ::testing::Values(Rate{"30 fps", 30}, Rate{"60 fps", 60}, Rate{"120 fps", 120}),
                         vorlane::testing::CaseNames([](const Rate& r) { return r.what; }));

TEST_F(FollowTargetTest, the_rig_never_passes_its_goal_and_stops_there) {
  // The rig stands on the -x side of its goal, so the large +x speed set below drives it straight
  // at the goal and beyond.
  AtRestBehind(10);
  Frames(1);
  // Moving with the target at first, then the target halts: the step that would overshoot ends
  // on the goal with no speed left.
  rig->velocity = {2000, 0, 0};
  Frames(1);
  // Compared exactly, because an overshooting step has to end on the goal itself, not near it.
  EXPECT_EQ(rig->transform().Position(), followed->transform().Position() + rig->offset);
  EXPECT_EQ(rig->velocity, glm::vec3(0));
}

TEST_F(FollowTargetTest, without_a_target_or_in_a_frame_of_no_time_the_rig_stays_put) {
  rig->transform().Position({1, 2, 3});
  Frames(3);
  EXPECT_EQ(rig->transform().Position(), glm::vec3(1, 2, 3)) << "no target";
  AtRestBehind(10);
  const glm::vec3 before = rig->transform().Position();
  // A smoothing time counted in frames is zero here as well. Should the position become NaN, the
  // check below fails too, since no comparison with NaN is true.
  Frames(3, 0);
  EXPECT_LT(glm::distance(rig->transform().Position(), before), 1e-5f) << "dt 0";
}

TEST_F(FollowTargetTest, a_removed_target_leaves_the_rig_where_it_stands) {
  AtRestBehind(10);
  // Three frames leave the rig about 2 units or more short of its goal, so any further following
  // would show as movement.
  Frames(3);
  const glm::vec3 stood = rig->transform().Position();
  // From here on `followed` must not be read, which rules out Gap(); the test compares the rig's
  // own position.
  engine::Remove(followed);
  Frames(3);
  EXPECT_FALSE(rig->target);
  EXPECT_EQ(rig->transform().Position(), stood);
}

class FollowTargetArrivalTest : public FollowTargetTest {
 protected:
  // The closing frame lets the rig begin, so the tests of this fixture can set a gap and measure
  // the very next step.
  FollowTargetArrivalTest() {
    engine.Module<engine::NavigationService>().UseScripted();
    player = vorlane::testing::MakePlayer(engine);
    Frames(1);
  }
  // The flag is static and outlives the test. Clearing it here also covers a test that an ASSERT
  // ends early.
  ~FollowTargetArrivalTest() override { PlayerMainCharacterController::IsArriving(false); }

  vorlane::testing::PlayerRig player;
};

TEST_F(FollowTargetArrivalTest, the_rig_holds_through_the_players_arrival_and_resumes_from_where_it_stands) {
  // Gap() measures against `followed`, so it has to name the player while the player is the
  // target.
  followed = player.object;
  rig->LookAt({0, 0, 0});
  rig->target = player.object;
  PlayerMainCharacterController::IsArriving(true);
  player.object->transform().Position({10, 0, 0});
  for (int frame = 0; frame < 5; ++frame) {
    Frames(1);
    EXPECT_EQ(rig->transform().Position(), glm::vec3(0, 7.5f, 0)) << "frame " << frame;
  }
  PlayerMainCharacterController::IsArriving(false);
  // Measured rather than taken as 10, so the check below holds wherever the player stands after
  // its frames.
  const float held = Gap();
  ASSERT_GT(held, 1);
  Frames(1);
  // The factor is that of a first step from zero speed: a held gap of 10 would become 7.37. Speed
  // gathered during the hold would make the step longer.
  EXPECT_NEAR(Gap(), held * 0.7366f, 0.01f) << "the first step from rest";
}

TEST_F(FollowTargetArrivalTest, another_target_is_followed_while_the_player_arrives) {
  AtRestBehind(10);
  PlayerMainCharacterController::IsArriving(true);
  // The flag is up but the target is not the player, so the gap closes as usual.
  Frames(1);
  EXPECT_NEAR(Gap(), 7.37f, 0.01f);
}

TEST_F(FollowTargetTest, with_no_player_character_an_arrival_flag_holds_nothing) {
  ASSERT_EQ(PlayerMainCharacterController::Instance(), nullptr);
  AtRestBehind(10);
  Frames(1);
  AtRestBehind(10);
  PlayerMainCharacterController::IsArriving(true);
  Frames(1);
  // This fixture has no destructor to clear the flag, so it is lowered before the result is
  // checked.
  PlayerMainCharacterController::IsArriving(false);
  EXPECT_NEAR(Gap(), 7.37f, 0.01f);
}

TEST_F(FollowTargetTest, a_scene_rig_takes_its_target_and_offset_from_the_document) {
  engine.Scenes().RegisterDocument("Rig", engine::Json::parse(R"({"objects": [
    {"id": "player", "name": "Player", "position": [10, 0, 20]},
    {"name": "SceneRig", "components": [{"type": "FollowTarget",
      "fields": {"target": {"ref": "player"}, "offset": [0, 16, -8]}}]}]})"));
  ASSERT_TRUE(engine.Scenes().LoadScene("Rig"));
  FollowTarget* scene = FollowTarget::Instance();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene, rig) << "the scene's rig is the latest";
  ASSERT_NE(scene->target.Get(), nullptr);
  EXPECT_EQ(scene->target->Name(), "Player");
  scene->LookAt(scene->target->transform().Position());
  // The player's (10, 0, 20) plus the scene's offset (0, 16, -8), which replaces the default
  // height of 7.5.
  EXPECT_EQ(scene->transform().Position(), glm::vec3(10, 16, 12));
}

TEST_F(FollowTargetTest, a_removed_follower_is_never_handed_out_as_the_instance) {
  auto* second = engine.CreateObject("SecondRig")->AddComponent<FollowTarget>();
  ASSERT_EQ(FollowTarget::Instance(), second);
  engine::Remove(&second->gameObject());
  // The first rig is still alive, yet it does not step back in: the latest rig held the place, and
  // its removal leaves none.
  EXPECT_EQ(FollowTarget::Instance(), nullptr);
}

}  // namespace
