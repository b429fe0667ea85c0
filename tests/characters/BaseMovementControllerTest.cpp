// The movement controller base on the scripted navigation: path moves, turning along the way,
// arrival, steering, stopping and the states it keeps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "characters/BaseMovementController.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

using engine::NavPath;
using engine::NavPathStatus;
using State = BaseMovementController::CharacterState;

// A mover whose state changes take effect, as every real mover's do.
class StateMover : public BaseMovementController {
 public:
  // Inside the class, State is the inherited field and hides the alias above, which is why the
  // parameter is spelled CharacterState.
  void ChangeState(CharacterState newState) override { State = newState; }
};

// Drives one walker whose arrivals are counted by a subscriber connected in the constructor. Tests
// start a move or steer, step frames of 0.1 s, then read position, state and that counter. Stop
// drops this subscriber as well, so after a Stop the counter no longer shows arrivals.
class BaseMovementControllerTest : public vorlane::testing::EngineFixture {
 protected:
  BaseMovementControllerTest() {
    walker = engine.CreateObject("Walker");
    agent = walker->AddComponent<engine::NavAgent>();
    // At speed 2 a frame of 0.1 s covers at most 0.2, the figure behind the frame counts and
    // tolerances below.
    agent->speed = 2;
    mover = walker->AddComponent<StateMover>();
    mover->OnDestinationReached.Connect([this] { ++arrivals; });
  }
  glm::vec3 Where() const { return walker->transform().Position(); }
  // Steps frames until the move arrives, at most `limit`; answers the frames it took.
  int FramesToArrival(int limit = 600) {
    // Arrivals are compared with the count at the call, so an earlier arrival is not mistaken for
    // a new one. When the limit runs out the answer is -1, which fails a check for more than 0.
    const int before = arrivals;
    for (int i = 1; i <= limit; ++i) {
      Frames(1, 0.1f);
      if (arrivals != before) return i;
    }
    return -1;
  }

  platform::fakes::PlatformTestServices services;
  engine::ScriptedNavigation& nav = engine.Module<engine::NavigationService>().UseScripted();
  engine::GameObject* walker = nullptr;
  engine::NavAgent* agent = nullptr;
  StateMover* mover = nullptr;
  int arrivals = 0;
};

struct MoveCase {
  std::string name;
  State before;
  glm::vec3 target;
  float stoppingDistance;
  std::optional<NavPath> route;  // what the surface answers for the target
  bool noSurface;
  bool moves;
  State after;
};

class BaseMovementControllerMoveTest : public BaseMovementControllerTest,
                                       public ::testing::WithParamInterface<MoveCase> {};

TEST_P(BaseMovementControllerMoveTest, move_to_answers_and_sets_the_state) {
  const MoveCase& c = GetParam();
  // The scripted answer has to be in place before MoveTo, which decides during the call whether
  // the target can be reached.
  if (c.route) nav.Route(c.target, *c.route);
  if (c.noSurface) nav.NoSurface();
  // The field is written directly, so the starting state does not depend on any transition.
  mover->State = c.before;
  EXPECT_EQ(mover->MoveTo(c.target, c.stoppingDistance), c.moves);
  EXPECT_EQ(mover->State, c.after);
  EXPECT_EQ(agent->HasPath(), c.moves);
}

// A refused move does not always leave the state alone. A dead character stays dead and one
// already close enough stays idle, but a moving character whose new target has only a partial path
// drops to idle. In the second row the target is 0.5 away with a stopping distance of 1, so there
// is nothing to walk.
const MoveCase kMoveCases[] = {
    {"dead", State::Dead, {5, 0, 0}, 0.1f, std::nullopt, false, false, State::Dead},
    {"inside_the_stopping_distance", State::Idle, {0.5f, 0, 0}, 1, std::nullopt, false, false, State::Idle},
    {"no_complete_path",
     State::Moving,
     {5, 0, 0},
     0.1f,
     NavPath{NavPathStatus::Partial, {{0, 0, 0}, {2, 0, 0}}},
     false,
     false,
     State::Idle},
    {"off_the_surface", State::Idle, {5, 0, 0}, 0.1f, std::nullopt, true, false, State::Idle},
    {"reachable", State::Idle, {5, 0, 0}, 0.1f, std::nullopt, false, true, State::Moving},
};

INSTANTIATE_TEST_SUITE_P(Cases, BaseMovementControllerMoveTest, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return info.param.name; });

struct TurnCase {
  std::string name;
  std::vector<glm::vec3> corners;
  std::optional<glm::vec3> target;
};

class BaseMovementControllerTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(BaseMovementControllerTurnTest, the_character_turns_towards_the_corner_its_path_gives) {
  const TurnCase& c = GetParam();
  // The character's position is passed in as the origin, so a corner's distance from the character
  // is simply its length, and no object or frame is needed.
  EXPECT_EQ(BaseMovementController::TurnTarget(c.corners, {0, 0, 0}), c.target);
}

// The first corner of a longer path is where the character stands, so the second one is used. At
// 0.05 away that corner counts as reached and the third takes over. When no corner qualifies the
// answer is empty, meaning no turn.
const TurnCase kTurnCases[] = {
    {"one_corner_beyond_a_tenth", {{0.5f, 0, 0}}, glm::vec3{0.5f, 0, 0}},
    {"one_corner_within_a_tenth", {{0.05f, 0, 0}}, std::nullopt},
    {"two_corners_the_second", {{0, 0, 0}, {3, 0, 0}}, glm::vec3{3, 0, 0}},
    {"three_corners_the_second", {{0, 0, 0}, {2, 0, 0}, {2, 0, 5}}, glm::vec3{2, 0, 0}},
    {"three_corners_the_second_within_a_tenth_the_third",
     {{0, 0, 0}, {0.05f, 0, 0}, {2, 0, 5}},
     glm::vec3{2, 0, 5}},
    {"no_corners", {}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, BaseMovementControllerTurnTest, ::testing::ValuesIn(kTurnCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(BaseMovementControllerTest, a_move_turns_along_its_path_arrives_once_and_clears_its_target) {
  // The route is 8 long, 4 along x and 4 along z, so at speed 2 it takes about 4 s, or 40 frames.
  nav.Route({4, 0, 4}, NavPath{NavPathStatus::Complete, {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}});
  mover->TurnSpeed = 1000;  // turns fully within a frame
  ASSERT_TRUE(mover->MoveTo({4, 0, 4}, 0.1f));
  Frames(1, 0.1f);
  EXPECT_LT(engine::math::Angle(walker->transform().Forward(), {1, 0, 0}), 1.0f)
      << "towards the first corner";
  // 25 frames have now run, at most 5 units of travel: enough to be past the corner at 4 and well
  // short of the end at 8.
  Frames(24, 0.1f);
  EXPECT_LT(engine::math::Angle(walker->transform().Forward(), {0, 0, 1}), 1.0f) << "round the corner";
  EXPECT_GT(FramesToArrival(), 0);
  // Stepping on after the arrival would reveal a second event for the same move.
  Frames(20, 0.1f);
  EXPECT_EQ(arrivals, 1);
  // Within the stopping distance, or within one frame's travel of it (the overshoot rule).
  EXPECT_LT(glm::distance(Where(), glm::vec3(4, 0, 4)), 0.1f + 0.2f + 1e-4f);
  EXPECT_EQ(mover->State, State::Idle) << "the frame step finds no target";
}

TEST_F(BaseMovementControllerTest, a_character_pushed_past_its_target_arrives_at_once) {
  agent->speed = 0.5f;
  ASSERT_TRUE(mover->MoveTo({10, 0, 0}, 0.5f));
  // Two frames at speed 0.5 cover at most 0.1 of the 10 units, so an arrival this early would be
  // wrong.
  Frames(2, 0.1f);
  ASSERT_EQ(arrivals, 0);
  walker->transform().Position({6, 0, 0});  // further than the stopping and the remaining distance
  Frames(1, 0.1f);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(BaseMovementControllerTest, steering_cancels_the_move_and_its_arrival) {
  ASSERT_TRUE(mover->MoveTo({5, 0, 0}, 0.1f));
  Frames(2, 0.1f);
  // A steering vector other than zero takes over from the path and must also discard the pending
  // arrival.
  mover->movementVector({0, 0, 1});
  Frames(3, 0.1f);
  EXPECT_GT(Where().z, 0.1f) << "steered along its forward";
  EXPECT_GT(glm::length(mover->Velocity()), 0.0f);
  mover->movementVector(engine::math::kZero);
  // Ten seconds are far more than the 2.5 s the cancelled walk of 5 units would take, so a move
  // that was merely paused would show up here.
  Frames(100, 0.1f);
  EXPECT_EQ(arrivals, 0);
  EXPECT_LT(Where().x, 5 - 0.5f) << "the path is not walked on";
  EXPECT_EQ(mover->State, State::Idle);
  EXPECT_EQ(mover->Velocity(), engine::math::kZero);
}

TEST_F(BaseMovementControllerTest, stop_drops_every_subscriber_and_a_later_one_hears_the_next_arrival) {
  int later = 0;
  ASSERT_TRUE(mover->MoveTo({3, 0, 0}, 0.1f));
  mover->Stop();
  // Connected after Stop on purpose: a subscriber added earlier would be dropped with the others.
  // Callers that stop and move again have to subscribe again in this order.
  mover->OnDestinationReached.Connect([&] { ++later; });
  // 30 frames allow up to 6 units, twice the way to the old target, so silence means the move is
  // really gone.
  Frames(30, 0.1f);
  EXPECT_EQ(later, 0) << "the stopped move never arrives";
  ASSERT_TRUE(mover->MoveTo({0, 0, 3}, 0.1f));
  Frames(40, 0.1f);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(arrivals, 0) << "the subscriber from before the stop was dropped";
}

TEST_F(BaseMovementControllerTest, a_character_without_a_target_keeps_interacting_or_attacking) {
  // Standing without a target resets the state to idle in the frame step, but these two must
  // survive it, or an attack or interaction would be cut off after one frame.
  for (State kept : {State::Interacting, State::Attacking}) {
    mover->State = kept;
    Frames(3, 0.1f);
    EXPECT_EQ(mover->State, kept);
  }
  mover->State = State::Moving;
  Frames(1, 0.1f);
  EXPECT_EQ(mover->State, State::Idle);
}

TEST_F(BaseMovementControllerTest, stop_gives_way_to_the_obstacle_and_move_takes_the_agent_back) {
  auto* guard = engine.CreateObject("Guard");
  auto* guardAgent = guard->AddComponent<engine::NavAgent>();
  auto* obstacle = guard->AddComponent<engine::NavObstacle>();
  auto* guardMover = guard->AddComponent<StateMover>();
  EXPECT_FALSE(obstacle->Enabled()) << "off from creation";
  // Agent and obstacle take turns: Stop switches the agent off and the obstacle on, and Move
  // reverses both. The two are not meant to be on together.
  guardMover->Stop();
  EXPECT_FALSE(guardAgent->Enabled());
  EXPECT_TRUE(obstacle->Enabled());
  guardMover->Move({1, 0, 0});
  EXPECT_TRUE(guardAgent->Enabled());
  EXPECT_FALSE(obstacle->Enabled());
  for (int i = 0; i < 3; ++i) {
    Frames(1, 0.1f);
    guardMover->Move({1, 0, 0});  // steered every frame, turning towards the vector
  }
  EXPECT_GT(guard->transform().Position().x, 0.1f);

  // Death is set before Stop, so the agent is off when Move is called. If Move still worked on the
  // dead, it would switch the agent on again.
  guardMover->State = State::Dead;
  guardMover->Stop();
  guardMover->Move({0, 0, 1});
  EXPECT_FALSE(guardAgent->Enabled()) << "a dead character ignores Move";
}

}  // namespace
