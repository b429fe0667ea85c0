/*
 * Runs agents and obstacles against a scripted back end whose paths the tests prescribe, so
 * positions and frame counts can be checked exactly. Route sets the path given for a destination;
 * SetDestination only asks for it, and the next frame plans and makes the first move. Most tests
 * use speed 2 and frames of 0.25 s, which makes half a metre per frame. Putting in a new back end
 * or calling Rebuild checks that agents and obstacles follow the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "support/EngineFixture.h"

namespace {

using engine::NavPath;
using engine::NavPathStatus;

class NavAgentTest : public vorlane::testing::EngineFixture {
 protected:
  // Puts in the scripted back end before the test body runs. Another UseScripted call puts in a
  // new one, and tests that do so use the reference it returns.
  engine::ScriptedNavigation& nav = engine.Module<engine::NavigationService>().UseScripted();

  // The default speed of 2 moves the agent 0.5 m in a frame of 0.25 s.
  engine::NavAgent* Agent(glm::vec3 at = {0, 0, 0}, float speed = 2) {
    auto* o = engine.CreateObject("agent");
    o->transform().Position(at);
    auto* a = o->AddComponent<engine::NavAgent>();
    a->speed = speed;
    return a;
  }
  glm::vec3 Where(engine::NavAgent* a) { return a->transform().Position(); }
};

// One journey: the path to hand out, how the agent moves, and when and where it must come to rest.
struct ArrivalCase {
  std::string name;
  std::vector<glm::vec3> corners;  // given path, from the agent's start
  float speed;
  float frameSeconds;
  // Measured along the remaining path, not as the crow flies.
  float stoppingDistance;
  int frames;  // frames until it stands
  glm::vec3 standsAt;
};

// NavAgentTest already brings in the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class NavAgentArrivalTest : public NavAgentTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(NavAgentArrivalTest, agent_reaches_its_destination_in_the_expected_number_of_frames) {
  const ArrivalCase& c = GetParam();
  NavPath given{NavPathStatus::Complete, c.corners};
  // The route is registered under the path's last corner, the same point that SetDestination asks
  // for below.
  nav.Route(c.corners.back(), given);
  auto* agent = Agent(c.corners.front(), c.speed);
  agent->stoppingDistance = c.stoppingDistance;
  ASSERT_TRUE(agent->SetDestination(c.corners.back()));
  int frames = 0;
  // A destination is planned only in the next frame, so a pending path must not be taken for an
  // arrival.
  auto standing = [&] { return !agent->PathPending() && agent->RemainingDistance() <= c.stoppingDistance; };
  // The limit makes an agent that never arrives fail on the frame count instead of looping
  // forever.
  while (frames < 1000) {
    Frames(1, c.frameSeconds);
    ++frames;
    if (standing()) break;
  }
  EXPECT_EQ(frames, c.frames) << c.name;
  EXPECT_LT(glm::distance(Where(agent), c.standsAt), 1e-4f) << c.name;
  // Further frames show that the agent neither overshoots nor creeps on, and that its velocity
  // falls to zero.
  Frames(3, c.frameSeconds);
  EXPECT_LT(glm::distance(Where(agent), c.standsAt), 1e-4f) << c.name << ": it stays there";
  EXPECT_EQ(agent->Velocity(), glm::vec3(0)) << c.name;
}

// At 0.5 m per frame, 10 m takes 20 frames and 9 m takes 18. The short corner case spends half of
// its second frame on each side of the corner, so 1.5 m still takes 3. In the last case 7 m of
// path less 4 leaves 3 m, or 6 frames; measured straight to the goal, the agent would stand after
// 3 frames at x = 1.5.
INSTANTIATE_TEST_SUITE_P(
    Paths, NavAgentArrivalTest,
    ::testing::ValuesIn(std::vector<ArrivalCase>{
        {"straight", {{0, 0, 0}, {10, 0, 0}}, 2, 0.25f, 0, 20, {10, 0, 0}},
        {"straight_with_stopping_distance", {{0, 0, 0}, {10, 0, 0}}, 2, 0.25f, 1, 18, {9, 0, 0}},
        {"round_a_corner", {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, 2, 0.25f, 0, 14, {4, 0, 3}},
        {"corner_passed_within_one_frame",
         {{0, 0, 0}, {0.75f, 0, 0}, {0.75f, 0, 0.75f}},
         2,
         0.25f,
         0,
         3,
         {0.75f, 0, 0.75f}},
        {"stopping_distance_past_a_corner", {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, 2, 0.25f, 4, 6, {3, 0, 0}},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(NavAgentTest, destination_plans_at_the_next_step_and_then_the_agent_moves) {
  auto* agent = Agent({0, 0, 0}, 2);
  // No route is set for this destination, and the scripted back end answers with a straight,
  // complete path.
  ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
  EXPECT_TRUE(agent->PathPending());
  EXPECT_FALSE(agent->HasPath());
  Frames(1, 0.25f);
  EXPECT_FALSE(agent->PathPending());
  EXPECT_TRUE(agent->HasPath());
  EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
  // Planning and the first step share one frame: 2 m/s for 0.25 s is 0.5 m, which leaves 9.5.
  EXPECT_FLOAT_EQ(Where(agent).x, 0.5f);
  EXPECT_FLOAT_EQ(agent->RemainingDistance(), 9.5f);
  EXPECT_EQ(agent->Velocity(), glm::vec3(2, 0, 0));
  NavPath rest = agent->Path();
  ASSERT_EQ(rest.corners.size(), 2u);
  EXPECT_EQ(rest.corners[0], Where(agent)) << "the way ahead starts where the agent stands";
}

TEST_F(NavAgentTest, stopped_agent_keeps_its_path_and_resumes_it) {
  auto* agent = Agent({0, 0, 0}, 2);
  agent->SetDestination({10, 0, 0});
  // Stopped before the path is planned, which shows that stopping holds back the movement and not
  // the planning.
  agent->Stop();
  Frames(2, 0.25f);
  EXPECT_TRUE(agent->HasPath()) << "a stopped agent still plans";
  EXPECT_EQ(Where(agent), glm::vec3(0, 0, 0));
  EXPECT_EQ(agent->Velocity(), glm::vec3(0));
  agent->Resume();
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(Where(agent).x, 0.5f);
}

TEST_F(NavAgentTest, agent_follows_a_partial_path_to_its_end_and_keeps_the_status) {
  // The route ends at x = 3, short of the destination. Six more frames after the first allow 3.5
  // m, enough to reach that end, where the path is dropped.
  nav.Route({10, 0, 0}, NavPath{NavPathStatus::Partial, {{0, 0, 0}, {3, 0, 0}}});
  auto* agent = Agent({0, 0, 0}, 2);
  agent->SetDestination({10, 0, 0});
  Frames(1, 0.25f);
  EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
  Frames(6, 0.25f);
  EXPECT_EQ(Where(agent), glm::vec3(3, 0, 0));
  EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavAgentTest, invalid_or_empty_path_is_refused_and_leaves_no_path) {
  auto* agent = Agent();
  EXPECT_FALSE(agent->SetPath(NavPath{NavPathStatus::Invalid, {{0, 0, 0}, {1, 0, 0}}}));
  EXPECT_FALSE(agent->SetPath(NavPath{NavPathStatus::Complete, {}}));
  EXPECT_FALSE(agent->HasPath());
  // A default NavPath serves as the back end's failure: the request is taken, but planning leaves
  // no path and the status Invalid.
  nav.Route({5, 0, 0}, NavPath{});
  agent->SetDestination({5, 0, 0});
  Frames(1, 0.25f);
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->PathStatus(), NavPathStatus::Invalid);
  EXPECT_EQ(Where(agent), glm::vec3(0, 0, 0));
}

TEST_F(NavAgentTest, given_path_heads_for_its_second_corner_from_where_the_agent_stands) {
  auto* agent = Agent({1, 0, 0}, 1);
  // The agent stands at (1, 0, 0), not at the first corner. It skips that corner and goes straight
  // for (1, 0, 2), so 2 m remain and the first frame moves it along z only.
  ASSERT_TRUE(agent->SetPath(NavPath{NavPathStatus::Complete, {{0, 0, 0}, {1, 0, 2}}}));
  EXPECT_FALSE(agent->PathPending());
  EXPECT_FLOAT_EQ(agent->RemainingDistance(), 2);
  Frames(1, 0.25f);
  EXPECT_EQ(Where(agent), glm::vec3(1, 0, 0.25f));
}

TEST_F(NavAgentTest, agent_off_the_surface_refuses_destinations) {
  auto* agent = Agent();
  // The agent exists before this back end is put in, so its answers must come from the new one,
  // which has no surface.
  auto& none = engine.Module<engine::NavigationService>().UseScripted();
  none.NoSurface();
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
  NavPath path;
  EXPECT_FALSE(agent->CalculatePath({5, 0, 0}, path));
  EXPECT_FALSE(agent->Warp({1, 0, 0}));
}

TEST_F(NavAgentTest, disabled_agent_is_off_the_surface_and_loses_its_path) {
  auto* agent = Agent();
  agent->SetDestination({5, 0, 0});
  Frames(1, 0.25f);
  // Disabling takes effect at once, and the position stays at the 0.5 m covered in the one frame
  // before.
  agent->Enabled(false);
  EXPECT_FALSE(agent->IsOnNavMesh());
  EXPECT_FALSE(agent->HasPath());
  Frames(2, 0.25f);
  EXPECT_EQ(Where(agent), glm::vec3(0.5f, 0, 0));
  agent->Enabled(true);
  EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST_F(NavAgentTest, warp_moves_the_agent_and_drops_its_path) {
  auto* agent = Agent();
  agent->SetDestination({5, 0, 0});
  Frames(1, 0.25f);
  // Warping in mid-walk also gives up the destination, so the next frame must not pull the agent
  // back.
  ASSERT_TRUE(agent->Warp({-3, 0, 4}));
  EXPECT_EQ(Where(agent), glm::vec3(-3, 0, 4));
  EXPECT_FALSE(agent->HasPath());
  EXPECT_FALSE(agent->PathPending());
  Frames(1, 0.25f);
  EXPECT_EQ(Where(agent), glm::vec3(-3, 0, 4));
}

TEST_F(NavAgentTest, surface_change_makes_an_agent_with_a_destination_plan_again) {
  auto* agent = Agent({0, 0, 0}, 1);
  agent->SetDestination({10, 0, 0});
  Frames(1, 0.25f);
  // The new route starts where the first frame left the agent, at x = 0.25, and turns into z. Only
  // the surface change makes the agent ask for it, with exactly one more query.
  nav.Route({10, 0, 0}, NavPath{NavPathStatus::Complete, {{0.25f, 0, 0}, {0.25f, 0, 3}, {10, 0, 0}}});
  const int before = nav.PathQueries();
  nav.Rebuild();
  Frames(1, 0.25f);
  EXPECT_EQ(nav.PathQueries(), before + 1);
  EXPECT_EQ(Where(agent), glm::vec3(0.25f, 0, 0.25f));
}

TEST_F(NavAgentTest, agent_without_position_updates_moves_only_its_next_position) {
  auto* agent = Agent({0, 0, 0}, 2);
  // The agent keeps its own position apart from the object's; with this off it advances alone
  // while the object stays.
  agent->updatePosition = false;
  agent->SetDestination({10, 0, 0});
  Frames(1, 0.25f);
  EXPECT_EQ(Where(agent), glm::vec3(0, 0, 0));
  EXPECT_EQ(agent->NextPosition(), glm::vec3(0.5f, 0, 0));
}

TEST_F(NavAgentTest, agent_turns_its_object_along_its_way_unless_told_not_to) {
  auto* turning = Agent({0, 0, 0}, 2);
  // Same walk, 5 m to the side. It starts facing +z and must still do so, while the other turns to
  // +x.
  auto* fixed = Agent({0, 0, 5}, 2);
  fixed->updateRotation = false;
  turning->SetDestination({10, 0, 0});
  fixed->SetDestination({10, 0, 5});
  Frames(1, 0.25f);
  EXPECT_NEAR(glm::distance(turning->transform().Forward(), glm::vec3(1, 0, 0)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(fixed->transform().Forward(), glm::vec3(0, 0, 1)), 0, 1e-4);
}

TEST_F(NavAgentTest, avoidance_settings_are_kept) {
  auto* agent = Agent();
  agent->obstacleAvoidanceType = engine::ObstacleAvoidance::LowQuality;
  agent->avoidancePriority = 0;
  EXPECT_EQ(agent->obstacleAvoidanceType, engine::ObstacleAvoidance::LowQuality);
  // The setting must also be found by name in the type's description, not just exist as a member.
  const auto* field = agent->Type().description.FindField("obstacleAvoidanceType");
  ASSERT_NE(field, nullptr);
}

TEST_F(NavAgentTest, carving_obstacle_registers_moves_past_its_threshold_and_leaves_when_disabled) {
  auto* o = engine.CreateObject("crate");
  auto* obstacle = o->AddComponent<engine::NavObstacle>();
  Frames(1);
  EXPECT_TRUE(nav.Obstacles().empty()) << "without carving it stays data";
  obstacle->carving = true;
  Frames(1);
  ASSERT_EQ(nav.Obstacles().size(), 1u);
  // A shift of 0.05 m is too small to be passed on, so the back end keeps the old centre; the 2 m
  // move below is passed on.
  o->transform().Position({0.05f, 0, 0});
  Frames(1);
  EXPECT_EQ(nav.Obstacles().begin()->second.center, glm::vec3(0, 0, 0)) << "within the threshold";
  o->transform().Position({2, 0, 0});
  Frames(1);
  EXPECT_EQ(nav.Obstacles().begin()->second.center, glm::vec3(2, 0, 0));
  // Leaving happens at once, with no frame run before the check.
  obstacle->Enabled(false);
  EXPECT_TRUE(nav.Obstacles().empty());
}

TEST_F(NavAgentTest, obstacle_follows_a_new_back_end) {
  auto* o = engine.CreateObject("crate");
  o->AddComponent<engine::NavObstacle>()->carving = true;
  Frames(1);
  ASSERT_EQ(nav.Obstacles().size(), 1u);
  // The obstacle must register with the new back end during the switch itself, as no frame runs
  // before the check.
  auto& next = engine.Module<engine::NavigationService>().UseScripted();
  EXPECT_EQ(next.Obstacles().size(), 1u);
}

TEST_F(NavAgentTest, cylinder_obstacle_takes_its_object_scale) {
  auto* o = engine.CreateObject("barrel");
  // The scale differs on each axis, so a radius or height taken from the wrong one would show.
  // WorldShape works from the current transform, without a frame.
  o->transform().LocalScale({2, 3, 1});
  auto* obstacle = o->AddComponent<engine::NavObstacle>();
  obstacle->shape = engine::NavObstacle::Shape::Cylinder;
  engine::NavObstacleShape s = obstacle->WorldShape();
  EXPECT_EQ(s.kind, engine::NavObstacleShape::Kind::Cylinder);
  EXPECT_FLOAT_EQ(s.radius, 1);
  EXPECT_FLOAT_EQ(s.height, 6);
}

}  // namespace
