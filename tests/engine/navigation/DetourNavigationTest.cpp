/*
 * Builds navigation surfaces from small box scenes and checks paths, nearest points, surface rays
 * and agents on them. Colliders enter the surface when it is built or rebuilt, whereas carving
 * obstacles cut and close holes while frames run, so the tests place floor and walls first, then
 * call Build, and step a frame after switching an obstacle on. Expected positions follow from the
 * wall faces and the 0.5 m agent radius, with tolerances for the coarseness of the surface.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

namespace {

using engine::NavAreas;
using engine::NavPath;
using engine::NavPathStatus;

// Tiny hand-made floors: 20 x 20 m with its top at y = 0, walls 0.4 thick and 2 high.
// Assertions use tolerances and reachability, not the library's exact waypoints.
class DetourNavigationTest : public vorlane::testing::EngineFixture {
 protected:
  // center is the middle of the box and size its full extents, not half of them.
  engine::GameObject* Box(const std::string& name, glm::vec3 center, glm::vec3 size) {
    auto* o = engine.CreateObject(name);
    o->transform().Position(center);
    o->AddComponent<engine::BoxCollider>()->size = size;
    return o;
  }
  // The centre at y = -0.1 with a thickness of 0.2 puts the top at 0; 10 ± 10 makes the floor run
  // from 0 to 20 in x and z.
  void Floor() { Box("floor", {10, -0.1f, 10}, {20, 0.2f, 20}); }
  // A wall along x = 10 from z = zFrom to z = zTo.
  engine::GameObject* Wall(float zFrom, float zTo) {
    // For z from 0 to 15 the centre is at 7.5 and the length 15. The faces are at x = 9.8 and
    // 10.2, the numbers the tests compare with.
    return Box("wall", {10, 1, (zFrom + zTo) * 0.5f}, {0.4f, 2, zTo - zFrom});
  }
  // Call it after the floor and walls are placed: colliders added later do not count until
  // Rebuild.
  engine::Navigation& Build() { return engine.Module<engine::NavigationService>().UseDetour(); }
  // The bool result is dropped, as the status in the returned path tells the outcome.
  NavPath PathBetween(engine::Navigation& nav, glm::vec3 from, glm::vec3 to) {
    NavPath path;
    nav.CalculatePath(from, to, NavAreas::kAll, path);
    return path;
  }
  // An agent at `at` on the floor with the wall from z = 0 to 15.
  engine::NavAgent* WalkerBesideWall(glm::vec3 at) {
    // The order matters: the geometry, then the surface, then the agent that is to stand on it.
    Floor();
    Wall(0, 15);
    Build();
    auto* walker = engine.CreateObject("walker");
    walker->transform().Position(at);
    return walker->AddComponent<engine::NavAgent>();
  }
  // Whether a segment on the floor plane passes through the rectangle [x0, x1] x [z0, z1].
  static bool Crosses(glm::vec3 a, glm::vec3 b, float x0, float x1, float z0, float z1) {
    // Tests 101 evenly spaced points, ends included. Even a 28 m diagonal of the floor gives steps
    // under 0.3 m, shorter than the 0.4 m wall is thick. Points exactly on the border do not count
    // as crossing.
    for (int i = 0; i <= 100; ++i) {
      glm::vec3 p = a + (b - a) * (static_cast<float>(i) / 100.0f);
      if (p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1) return true;
    }
    return false;
  }
  // Checks each pair of neighbouring corners. A path with fewer than two corners passes without
  // any check, so tests also assert the number of corners or the status.
  static void ExpectAvoids(const NavPath& path, float x0, float x1, float z0, float z1) {
    for (size_t i = 1; i < path.corners.size(); ++i) {
      EXPECT_FALSE(Crosses(path.corners[i - 1], path.corners[i], x0, x1, z0, z1)) << "segment " << i;
    }
  }
};

TEST_F(DetourNavigationTest, path_around_a_wall_end_turns_at_the_wall_end) {
  Floor();
  Wall(0, 15);
  auto& nav = Build();
  // The straight line would meet the wall at (10, 10); the only way past is the gap between z = 15
  // and z = 20.
  NavPath path = PathBetween(nav, {5, 0, 2}, {15, 0, 18});
  ASSERT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_LT(glm::distance(path.corners.front(), glm::vec3(5, 0, 2)), 0.3f);
  EXPECT_LT(glm::distance(path.corners.back(), glm::vec3(15, 0, 18)), 0.3f);
  bool turns_at_wall_end = false;
  for (const auto& c : path.corners) {
    // The turn is expected about an agent radius off the wall end, near x = 9.3 or 10.7 and z =
    // 15.5; the window leaves room around that.
    if (c.z > 14.9f && c.z < 16.5f && c.x > 8.5f && c.x < 11.5f) turns_at_wall_end = true;
  }
  EXPECT_TRUE(turns_at_wall_end);
  ExpectAvoids(path, 9.8f, 10.2f, 0, 15);
  // About 18.9 m, so the path may be at most about 22.9 m long. This rules out a needless detour
  // that still avoids the wall.
  float straight = glm::distance(glm::vec3(5, 0, 2), glm::vec3(15, 0, 18));
  EXPECT_GT(path.Length(), straight);
  EXPECT_LT(path.Length(), straight + 4);
}

TEST_F(DetourNavigationTest, closed_door_makes_the_path_partial_and_opening_it_completes_it) {
  Floor();
  // The two walls leave a doorway from z = 9 to 11, which the 2 m wide obstacle fills exactly.
  Wall(0, 9);
  Wall(11, 20);
  auto* door = engine.CreateObject("door");
  door->transform().Position({10, 1, 10});
  auto* obstacle = door->AddComponent<engine::NavObstacle>();
  obstacle->size = {0.4f, 2, 2};
  obstacle->carving = true;
  // Switched off before the surface is built, so the test starts with the door open.
  obstacle->Enabled(false);
  auto& nav = Build();
  const glm::vec3 from{5, 0, 10}, to{15, 0, 10};
  ASSERT_EQ(PathBetween(nav, from, to).status, NavPathStatus::Complete);

  obstacle->Enabled(true);
  // The hole is cut during a frame; without this step the path would still run through the
  // doorway.
  Frames(1);
  NavPath closed = PathBetween(nav, from, to);
  EXPECT_EQ(closed.status, NavPathStatus::Partial);
  ASSERT_FALSE(closed.corners.empty());
  EXPECT_LT(closed.corners.back().x, 10.0f) << "a partial path ends on the near side";

  obstacle->Enabled(false);
  Frames(1);
  EXPECT_EQ(PathBetween(nav, from, to).status, NavPathStatus::Complete);
}

TEST_F(DetourNavigationTest, carved_obstacle_bends_the_path_and_its_removal_straightens_it) {
  Floor();
  auto& nav = Build();
  const glm::vec3 from{3, 0, 10}, to{17, 0, 10};
  // On open floor a path is just its start and end, so two corners mean a straight way.
  ASSERT_EQ(PathBetween(nav, from, to).corners.size(), 2u);

  auto* crate = engine.CreateObject("crate");
  crate->transform().Position({10, 1, 10});
  auto* obstacle = crate->AddComponent<engine::NavObstacle>();
  obstacle->size = {2, 2, 4};
  obstacle->carving = true;
  EXPECT_EQ(PathBetween(nav, from, to).corners.size(), 2u) << "carving applies at the next frame";
  Frames(1);
  NavPath around = PathBetween(nav, from, to);
  EXPECT_EQ(around.status, NavPathStatus::Complete);
  EXPECT_GE(around.corners.size(), 3u);
  // The obstacle's own footprint: 10 ± 1 in x and 10 ± 2 in z.
  ExpectAvoids(around, 9, 11, 8, 12);
  // The straight way is 14 m. Going round the bare corners of the footprint takes 6.32 + 2 + 6.32,
  // about 14.65 m, and the agent radius adds to that.
  EXPECT_GT(around.Length(), 14.5f);

  engine.Remove(crate);
  Frames(2);
  EXPECT_EQ(PathBetween(nav, from, to).corners.size(), 2u);
}

TEST_F(DetourNavigationTest,
       built_wall_counts_only_after_a_rebuild_and_a_rebuild_after_its_removal_restores_the_path) {
  Floor();
  auto& nav = Build();
  const glm::vec3 from{3, 0, 10}, to{17, 0, 10};
  const NavPath before = PathBetween(nav, from, to);
  ASSERT_EQ(before.corners.size(), 2u);

  // This is a plain collider without an obstacle component, so the old surface still lets paths
  // through it until Rebuild.
  auto* wall = Box("built wall", {10, 1, 10}, {0.4f, 2, 8});
  EXPECT_EQ(PathBetween(nav, from, to).corners.size(), 2u);
  nav.Rebuild();
  NavPath around = PathBetween(nav, from, to);
  EXPECT_GE(around.corners.size(), 3u);
  ExpectAvoids(around, 9.8f, 10.2f, 6, 14);

  engine.Remove(wall);
  Frames(1);
  nav.Rebuild();
  NavPath after = PathBetween(nav, from, to);
  ASSERT_EQ(after.corners.size(), 2u);
  EXPECT_NEAR(after.Length(), before.Length(), 0.05f);
}

TEST_F(DetourNavigationTest, character_switching_from_obstacle_to_agent_stays_where_it_stands) {
  Floor();
  Build();
  auto* zombie = engine.CreateObject("zombie");
  zombie->transform().Position({10, 0, 10});
  auto* agent = zombie->AddComponent<engine::NavAgent>();
  auto* obstacle = zombie->AddComponent<engine::NavObstacle>();
  // The obstacle's radius of 0.5 is wider than the 0.3 search below, so a search from the centre
  // cannot reach the rim of the hole.
  obstacle->shape = engine::NavObstacle::Shape::Cylinder;
  obstacle->radius = 0.5f;
  obstacle->carving = true;
  agent->Enabled(false);
  Frames(1);
  ASSERT_FALSE(engine.Module<engine::NavigationService>().navigation().SamplePosition({10, 0, 10}, 0.3f))
      << "the standing character cuts a hole";

  // The obstacle goes off before the agent comes on, with no frame between. The hole must already
  // be closed when the agent looks for the surface, or it would be placed at the rim, away from
  // where the character stands.
  obstacle->Enabled(false);
  agent->Enabled(true);
  EXPECT_TRUE(agent->IsOnNavMesh());
  EXPECT_LT(glm::distance(zombie->transform().Position(), glm::vec3(10, 0, 10)), 0.15f);
}

TEST_F(DetourNavigationTest,
       standing_agent_stays_in_the_hole_its_own_obstacle_cuts_and_walks_on_when_it_opens) {
  Floor();
  Build();
  auto* player = engine.CreateObject("player");
  player->transform().Position({10, 0, 10});
  auto* agent = player->AddComponent<engine::NavAgent>();
  auto* obstacle = player->AddComponent<engine::NavObstacle>();
  obstacle->shape = engine::NavObstacle::Shape::Cylinder;
  obstacle->radius = 0.5f;
  obstacle->carving = true;
  obstacle->Enabled(false);
  Frames(1);
  // Read after a frame instead of assuming (10, 0, 10), because the check below compares for exact
  // equality.
  const glm::vec3 stands = player->transform().Position();

  obstacle->Enabled(true);  // the character attacks: its obstacle on, its agent still on
  Frames(3);
  auto& nav = engine.Module<engine::NavigationService>().navigation();
  ASSERT_FALSE(nav.SamplePosition({10, 0, 10}, 0.3f)) << "the hole is cut";
  EXPECT_EQ(player->transform().Position(), stands);
  EXPECT_TRUE(agent->IsOnNavMesh());
  NavPath path;
  // Planning must work from inside the hole, where a nearest-point search of 0.3 m finds nothing.
  EXPECT_TRUE(agent->CalculatePath({2, 0, 2}, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);

  obstacle->Enabled(false);
  agent->Move({0.1f, 0, 0});
  EXPECT_LT(glm::distance(player->transform().Position(), stands + glm::vec3(0.1f, 0, 0)), 0.05f)
      << "the hole closed before the step";
}

TEST_F(DetourNavigationTest, nearest_point_is_found_only_within_the_radius) {
  Floor();
  Wall(0, 15);
  auto& nav = Build();
  // The radius counts in height too: 1 m above the floor is within 2 m, 10 m above is not.
  auto above = nav.SamplePosition({5, 1, 5}, 2);
  ASSERT_TRUE(above);
  EXPECT_NEAR(above->position.y, 0, 0.15f);
  EXPECT_FALSE(nav.SamplePosition({5, 10, 5}, 2));
  // The surface keeps an agent radius (0.5) away from the wall's face at x = 9.8.
  EXPECT_FALSE(nav.SamplePosition({10, 0, 5}, 0.3f));
  auto beside = nav.SamplePosition({10, 0, 5}, 1.0f);
  ASSERT_TRUE(beside);
  // Half the wall's thickness plus the agent radius, 0.2 + 0.5, is 0.7. The absolute value accepts
  // either side of the wall.
  EXPECT_NEAR(std::abs(beside->position.x - 10), 0.7f, 0.25f);
}

TEST_F(DetourNavigationTest, surface_ray_stops_at_the_wall_and_passes_beside_it) {
  Floor();
  Wall(0, 15);
  auto& nav = Build();
  engine::NavHit hit;
  // True means the ray was stopped. It ends at 9.8 - 0.5 = 9.3, which is 4.3 from the start at x =
  // 5.
  EXPECT_TRUE(nav.Raycast({5, 0, 5}, {15, 0, 5}, NavAreas::kAll, hit));
  EXPECT_NEAR(hit.position.x, 9.3f, 0.3f);
  EXPECT_NEAR(hit.distance, 4.3f, 0.3f);
  // At z = 17 the ray passes beyond the wall end, so it returns false and the hit reports the full
  // 10 m.
  EXPECT_FALSE(nav.Raycast({5, 0, 17}, {15, 0, 17}, NavAreas::kAll, hit));
  EXPECT_NEAR(hit.distance, 10, 1e-3);
}

TEST_F(DetourNavigationTest, empty_scene_has_no_surface_and_every_query_fails_safely) {
  auto& nav = Build();
  NavPath path;
  EXPECT_FALSE(nav.CalculatePath({0, 0, 0}, {5, 0, 0}, NavAreas::kAll, path));
  EXPECT_EQ(path.status, NavPathStatus::Invalid);
  EXPECT_FALSE(nav.SamplePosition({0, 0, 0}, 10));
  engine::NavHit hit;
  // Without a surface the ray counts as blocked, and moving along the surface leaves the point
  // where it was.
  EXPECT_TRUE(nav.Raycast({0, 0, 0}, {5, 0, 0}, NavAreas::kAll, hit));
  EXPECT_EQ(nav.MoveAlongSurface({0, 0, 0}, {5, 0, 0}), glm::vec3(0, 0, 0));
}

TEST_F(DetourNavigationTest, non_finite_points_are_refused) {
  Floor();
  auto& nav = Build();
  NavPath path;
  EXPECT_FALSE(nav.CalculatePath({NAN, 0, 0}, {5, 0, 5}, NavAreas::kAll, path));
  EXPECT_FALSE(nav.CalculatePath({5, 0, 5}, {INFINITY, 0, 0}, NavAreas::kAll, path));
  EXPECT_FALSE(nav.SamplePosition({5, NAN, 5}, 1));
  EXPECT_FALSE(nav.SamplePosition({5, 0, 5}, NAN));
  engine::NavHit hit;
  // Refusal reads differently per query: paths and samples give false, the ray reports itself
  // blocked, and the move returns its start.
  EXPECT_TRUE(nav.Raycast({5, 0, 5}, {NAN, 0, 0}, NavAreas::kAll, hit));
  EXPECT_EQ(nav.MoveAlongSurface({5, 0, 5}, {NAN, 0, 0}), glm::vec3(5, 0, 5));
  // A carving obstacle at a non-finite place must not spoil the surface for others, neither in a
  // frame nor in a rebuild.
  auto* o = engine.CreateObject("lost");
  o->transform().Position({NAN, 0, 0});
  auto* obstacle = o->AddComponent<engine::NavObstacle>();
  obstacle->carving = true;
  Frames(1);
  nav.Rebuild();
  EXPECT_TRUE(nav.SamplePosition({5, 0, 5}, 0.5f));
}

TEST_F(DetourNavigationTest, agent_walks_around_the_wall_to_its_destination) {
  auto* agent = WalkerBesideWall({5, 0, 2});
  auto* walker = &agent->gameObject();
  agent->speed = 4;
  ASSERT_TRUE(agent->IsOnNavMesh());
  // Straight across is 10 m, but the way round the wall end goes 13 m up in z and 13 m back.
  ASSERT_TRUE(agent->SetDestination({15, 0, 2}));
  bool crossed = false;
  // The condition runs as frames pass, so it also watches for the agent entering the wall's strip.
  // Arrival means that no plan is pending and the path is used up.
  bool arrived = FramesUntil(
      [&] {
        glm::vec3 p = walker->transform().Position();
        if (p.x > 9.8f && p.x < 10.2f && p.z < 15) crossed = true;
        return !agent->PathPending() && !agent->HasPath();
      },
      600);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(crossed);
  EXPECT_LT(glm::distance(walker->transform().Position(), glm::vec3(15, 0, 2)), 0.3f);
}

TEST_F(DetourNavigationTest, steered_agent_slides_along_the_wall_instead_of_passing_it) {
  auto* agent = WalkerBesideWall({8, 0, 5});
  auto* walker = &agent->gameObject();
  // The full step would end at x = 12, behind the wall. The agent must stop short of the face at
  // 9.8 yet keep most of its sideways step, from z = 5 towards 6.
  agent->Move({4, 0, 1});
  EXPECT_LT(walker->transform().Position().x, 9.8f);
  EXPECT_GT(walker->transform().Position().z, 5.5f);
}

}  // namespace
