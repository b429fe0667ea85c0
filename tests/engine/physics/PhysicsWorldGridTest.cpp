// The query grid under ray casts and overlap queries: colliders found where they stand after
// they move (within their cells or out of them), among colliders spread very far apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

class PhysicsWorldGridTest : public EngineFixture {
 protected:
  engine::PhysicsWorld& world = engine.Module<engine::PhysicsWorld>();

  // Spheres of radius 0.5 along x, 2 apart, at z = 10.
  void Row(int count) {
    for (int i = 0; i < count; ++i) {
      auto* o = engine.CreateObject("ball" + std::to_string(i));
      o->transform().Position({2.0f * static_cast<float>(i), 0, 10});
      o->AddComponent<engine::SphereCollider>();
      balls.push_back(o);
    }
  }
  // The name of what a ray along +z from (x, 0, 0) hits first, or "".
  std::string HitAt(float x) {
    auto hit = world.Raycast({x, 0, 0}, {0, 0, 1}, 100, engine::LayerMask::kAll);
    return hit ? hit->gameObject()->Name() : "";
  }

  std::vector<engine::GameObject*> balls;
};

TEST_F(PhysicsWorldGridTest, a_collider_is_found_where_it_stands_after_moving_near_or_far) {
  Row(50);
  EXPECT_EQ(HitAt(20), "ball10");
  balls[10]->transform().Position({20.2f, 0, 10});  // within its cells
  EXPECT_EQ(HitAt(20.6f), "ball10");
  balls[10]->transform().Position({-40, 0, 30});  // out of its cells, past the grid's edge
  EXPECT_EQ(HitAt(20), "");
  EXPECT_EQ(HitAt(-40), "ball10");
  auto near = world.OverlapSphere({-40, 0, 31}, 1);
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0]->gameObject().Name(), "ball10");
  // A parent's move carries its child's collider along.
  auto* holder = engine.CreateObject("holder");
  balls[20]->SetParent(holder, true);
  EXPECT_EQ(HitAt(40), "ball20");
  holder->transform().Position({0, 0, 150});  // beyond the ray's 100
  EXPECT_EQ(HitAt(40), "");
  auto hit = world.Raycast({40, 0, 0}, {0, 0, 1}, 100, engine::LayerMask::kAll);
  EXPECT_FALSE(hit.has_value());
  Frames(2, 0.02f);  // a physics step builds the grid again
  EXPECT_EQ(HitAt(-40), "ball10");
  EXPECT_EQ(world.RaycastAll({40, 0, 0}, {0, 0, 1}, 200, engine::LayerMask::kAll).size(), 1u) << "at z = 160";
}

TEST_F(PhysicsWorldGridTest, colliders_very_far_apart_are_still_found_by_rays_and_spheres) {
  Row(10);
  auto* far = engine.CreateObject("far");
  far->transform().Position({1e5f, 0, 10});
  far->AddComponent<engine::SphereCollider>();
  EXPECT_EQ(HitAt(4), "ball2");
  EXPECT_EQ(HitAt(1e5f), "far");
  // A ray along the whole stretch meets every ball on the way, nearest first.
  auto along = world.RaycastAll({-10, 0, 10}, {1, 0, 0}, 2e5f, engine::LayerMask::kAll);
  ASSERT_EQ(along.size(), 11u);
  EXPECT_EQ(along.front().gameObject()->Name(), "ball0");
  EXPECT_EQ(along.back().gameObject()->Name(), "far");
  EXPECT_EQ(world.OverlapSphere({1e5f, 0, 10}, 0.1f).size(), 1u);
  EXPECT_EQ(world.OverlapSphere({0, 0, 10}, 1e6f).size(), 11u);
}

}  // namespace
}  // namespace vorlane::testing
