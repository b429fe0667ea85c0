/*
 * Sends rays and sphere overlaps at colliders placed by hand and compares the answers with
 * distances worked out from the geometry. The shape cases share one scene of three lanes; the
 * other tests build theirs with Sphere, which returns the collider so that its flags, layer or
 * object can be changed afterwards. Apart from the end of the broken-transform test, no physics
 * step runs before a query, so queries have to see positions, layers and enabled flags as they
 * stand at the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace {

using engine::LayerMask;
using engine::QueryTriggers;

class PhysicsWorldRaycastTest : public vorlane::testing::EngineFixture {
 protected:
  engine::PhysicsWorld& world = engine.Module<engine::PhysicsWorld>();

  engine::SphereCollider* Sphere(const std::string& name, glm::vec3 at, float radius) {
    auto* o = engine.CreateObject(name);
    o->transform().Position(at);
    auto* c = o->AddComponent<engine::SphereCollider>();
    c->radius = radius;
    return c;
  }
};

struct ShapeCase {
  // Doubles as the generated test's suffix, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  glm::vec3 origin;
  glm::vec3 direction;
  float expected;  // negative: no hit
};

class PhysicsWorldRayShapeTest : public PhysicsWorldRaycastTest,
                                 public ::testing::WithParamInterface<ShapeCase> {
 protected:
  // A sphere, a box turned 45 degrees about y and a capsule lying along x, each centred 5 ahead
  // on its own lane (x = 0, 10, 20).
  void SetUp() override {
    Sphere("sphere", {0, 0, 5}, 1);
    auto* box = engine.CreateObject("box");
    box->transform().Position({10, 0, 5});
    box->transform().EulerAngles({0, 45, 0});
    box->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    auto* capsule = engine.CreateObject("capsule");
    capsule->transform().Position({20, 0, 5});
    auto* cc = capsule->AddComponent<engine::CapsuleCollider>();
    cc->radius = 0.5f;
    // The height includes both caps: lying along x, the capsule covers 20 - 1.5 = 18.5 to 21.5.
    cc->height = 3;
    cc->direction = 0;
  }
};

TEST_P(PhysicsWorldRayShapeTest, ray_enters_the_shape_at_the_expected_distance) {
  const ShapeCase& c = GetParam();
  auto hit = world.Raycast(c.origin, c.direction, 100);
  // A miss leaves no hit to look into, so the checks below must not run.
  if (c.expected < 0) {
    EXPECT_FALSE(hit.has_value()) << c.name;
    return;
  }
  ASSERT_TRUE(hit.has_value()) << c.name;
  EXPECT_NEAR(hit->distance, c.expected, 1e-3) << c.name;
  // Ties the point to the distance: it has to lie on the ray at the expected length, not merely
  // somewhere on the surface.
  EXPECT_NEAR(glm::length(hit->point - (c.origin + glm::normalize(c.direction) * c.expected)), 0, 1e-3)
      << c.name;
  EXPECT_NEAR(glm::length(hit->normal), 1, 1e-3) << c.name;
  EXPECT_LT(glm::dot(hit->normal, c.direction), 0) << c.name << ": the normal faces the ray";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsWorldRayShapeTest,
                         ::testing::ValuesIn(std::vector<ShapeCase>{
                             {"sphere_front", {0, 0, 0}, {0, 0, 1}, 4},
                             {"sphere_grazed_off_centre", {0.6f, 0, 0}, {0, 0, 1}, 5 - std::sqrt(1 - 0.36f)},
                             {"sphere_missed", {1.5f, 0, 0}, {0, 0, 1}, -1},
                             {"box_turned_corner_first", {10, 0, 0}, {0, 0, 1}, 5 - std::sqrt(2.0f)},
                             {"box_from_above", {10, 10, 5}, {0, -1, 0}, 9},
                             {"box_missed_beside_its_corner", {11.5f, 0, 0}, {0, 0, 1}, -1},
                             {"capsule_body", {20, 0, 0}, {0, 0, 1}, 4.5f},
                             {"capsule_cap_seen_from_inside_the_box", {10, 0, 5}, {1, 0, 0}, 8.5f},
                             {"capsule_cap_end_on_from_beyond", {30, 0, 5}, {-1, 0, 0}, 8.5f},
                             {"capsule_missed_above", {20, 0.6f, 0}, {0, 0, 1}, -1},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhysicsWorldRaycastTest, nearest_hit_comes_first_whatever_the_order_colliders_joined) {
  // The farther sphere joins first, so results in joining order would fail both checks below.
  Sphere("far", {0, 0, 10}, 1);
  Sphere("near", {0, 0, 4}, 1);
  auto hit = world.Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject()->Name(), "near");
  auto all = world.RaycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject()->Name(), "near");
  EXPECT_EQ(all[1].gameObject()->Name(), "far");
}

TEST_F(PhysicsWorldRaycastTest, ray_never_hits_the_collider_it_starts_inside) {
  Sphere("around", {0, 0, 0}, 2);
  Sphere("ahead", {0, 0, 6}, 1);
  // The ray leaves the first sphere at distance 2, and that way out does not count as a hit
  // either.
  auto hit = world.Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject()->Name(), "ahead");
}

TEST_F(PhysicsWorldRaycastTest, ray_stops_at_its_length) {
  Sphere("target", {0, 0, 5}, 1);
  // The sphere's front is at 5 - 1 = 4, so 3.9 falls short, while a length of exactly 4 still
  // hits: the end of the ray is included.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 3.9f));
  EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
}

TEST_F(PhysicsWorldRaycastTest, zero_direction_or_negative_length_hits_nothing) {
  Sphere("target", {0, 0, 5}, 1);
  // A zero vector has no direction to normalize; it has to come back as an ordinary miss, as a
  // negative length does.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, -1));
}

TEST_F(PhysicsWorldRaycastTest, layer_mask_selects_what_the_ray_sees) {
  auto* target = Sphere("target", {0, 0, 5}, 1);
  // The name has to be defined before NameToLayer and GetMask look it up.
  world.layers().Define(8, "Building");
  target->gameObject().Layer(world.layers().NameToLayer("Building"));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::Of(0)));
  EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, world.layers().GetMask({"Building"})));
  EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsWorldRaycastTest, ignore_raycast_layer_is_skipped_unless_the_mask_names_it) {
  auto* target = Sphere("range", {0, 0, 5}, 1);
  target->gameObject().Layer(LayerMask::kIgnoreRaycastLayer);
  // The default mask leaves this layer out, although it does see layer 8 in the test above.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::kAll));
}

TEST_F(PhysicsWorldRaycastTest, trigger_option_decides_whether_trigger_volumes_are_hit) {
  Sphere("volume", {0, 0, 5}, 1)->isTrigger = true;
  Sphere("wall", {0, 0, 9}, 1);
  auto name = [&](QueryTriggers t) {
    // Dereferences the result unchecked, which holds because the solid wall behind the trigger is
    // hit whenever the trigger is not.
    return world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::kAll, t)->gameObject()->Name();
  };
  EXPECT_EQ(name(QueryTriggers::Collide), "volume");
  EXPECT_EQ(name(QueryTriggers::Ignore), "wall");
  EXPECT_EQ(name(QueryTriggers::UseGlobal), "volume");
  // UseGlobal follows this world setting, which starts out letting rays hit triggers.
  world.QueriesHitTriggers(false);
  EXPECT_EQ(name(QueryTriggers::UseGlobal), "wall");
}

TEST_F(PhysicsWorldRaycastTest, disabled_colliders_and_inactive_objects_are_not_hit) {
  auto* a = Sphere("a", {0, 0, 5}, 1);
  a->Enabled(false);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}));
  a->Enabled(true);
  EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}));
  // The collider's own flag is true again by now, so the inactive object alone has to hide it.
  a->gameObject().SetActive(false);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsWorldRaycastTest, overlap_sphere_finds_touching_colliders_of_every_shape) {
  Sphere("touching", {2, 0, 0}, 1);
  // Moved to z = 3, replacing the position passed in, so its surface is 2 from the origin.
  Sphere("apart", {2.2f, 0, 0}, 1)->gameObject().transform().Position({0, 0, 3});
  auto* box = engine.CreateObject("box");
  box->transform().Position({-2, 0, 0});
  box->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
  auto* capsule = engine.CreateObject("capsule");
  capsule->transform().Position({0, 3, 0});
  capsule->AddComponent<engine::CapsuleCollider>();  // reaches down to y = 2
  auto found = world.OverlapSphere({0, 0, 0}, 1.0f);
  std::vector<std::string> names;
  for (auto* c : found) names.push_back(c->gameObject().Name());
  // Exact touching is enough: the sphere's surface and the box's face are both 1 away. At radius 2
  // the moved sphere and the capsule, each exactly 2 away, join them.
  EXPECT_EQ(names, (std::vector<std::string>{"touching", "box"}));
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 2.0f).size(), 4u);
}

}  // namespace

namespace {

TEST_F(PhysicsWorldRaycastTest, collider_with_a_broken_transform_is_neither_hit_nor_touched) {
  // Ordered comparisons with NaN are false, so a plain range check may not reject it. The sphere
  // at 1e30 covers a finite but extreme position.
  auto* broken = Sphere("broken", {NAN, 0, 5}, 1);
  Sphere("far", {1e30f, 0, 0}, 1);
  broken->isTrigger = true;
  Sphere("wall", {0, 0, 9}, 1);
  auto hit = world.Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::kAll, QueryTriggers::Collide);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject()->Name(), "wall");
  // The query reaches z = 7 and the wall begins at 8, so a count above zero would mean a broken
  // collider got in.
  EXPECT_EQ(world.OverlapSphere({0, 0, 5}, 2).size(), 0u);
  Frames(2, 0.02f);
  EXPECT_EQ(world.ContactCount(), 0u);
  EXPECT_FALSE(world.Raycast({NAN, 0, 0}, {0, 0, 1}));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, NAN));
}

}  // namespace
