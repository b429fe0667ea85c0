/*
 * Checks the geometry and the tree of game objects: world and local placement, reparenting,
 * lookups by path, tag and component, and the math helpers below them. Vectors are mostly compared
 * through a tolerant equality, because rotations leave small rounding errors. The fixture tests
 * build their small trees in the engine, while the Euler and math tests call the helpers directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/math/Math.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

namespace m = engine::math;

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, a_child_follows_its_parent_and_reports_world_values) {
  auto* parent = engine.CreateObject("parent");
  auto* child = engine.CreateObject("child", parent);
  parent->transform().Position({10, 0, 0});
  parent->transform().EulerAngles({0, 90, 0});
  parent->transform().LocalScale({2, 2, 2});
  // The child's offset is scaled first, then rotated, then moved: (0,0,1) becomes (0,0,2), the yaw
  // turns it to (2,0,0), and the parent's position makes it (12,0,0).
  child->transform().LocalPosition({0, 0, 1});
  EXPECT_TRUE(m::Equal(child->transform().Position(), {12, 0, 0})) << "forward of a 90° yaw is +x";
  EXPECT_TRUE(m::Equal(child->transform().Forward(), {1, 0, 0}));
  // The same steps backwards: minus the position gives (2,0,0), undoing the yaw gives (0,0,2), and
  // dividing by the scale gives (0,0,1).
  EXPECT_TRUE(m::Equal(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
}

TEST_F(TransformTest, reparenting_keeps_the_world_placement_or_the_local_one_as_asked) {
  auto* parent = engine.CreateObject("parent");
  parent->transform().Position({0, 5, 0});
  auto* a = engine.CreateObject("a");
  auto* b = engine.CreateObject("b");
  a->transform().Position({1, 1, 1});
  b->transform().Position({1, 1, 1});
  // With true the world position stays and the local one is recomputed: 1 - 5 = -4 in y. With
  // false the local (1,1,1) stays, so the object moves to 1 + 5 = 6 in the world.
  a->SetParent(parent, true);
  b->SetParent(parent, false);
  EXPECT_TRUE(m::Equal(a->transform().Position(), {1, 1, 1}));
  EXPECT_TRUE(m::Equal(a->transform().LocalPosition(), {1, -4, 1}));
  EXPECT_TRUE(m::Equal(b->transform().Position(), {1, 6, 1}));
  EXPECT_EQ(parent->ChildCount(), 2u);
  b->SetParent(nullptr);
  EXPECT_EQ(parent->ChildCount(), 1u);
  EXPECT_EQ(b->Parent(), nullptr);
}

TEST_F(TransformTest, an_object_cannot_become_the_child_of_its_own_descendant) {
  auto* a = engine.CreateObject("a");
  auto* b = engine.CreateObject("b", a);
  // Accepting this would close a loop in the tree. The call is ignored and both existing links
  // stay as they were.
  a->SetParent(b);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(b->Parent(), a);
}

TEST_F(TransformTest, paths_names_and_tags_find_active_objects) {
  auto* canvas = engine.CreateObject("Canvas");
  auto* popup = engine.CreateObject("name_popup", canvas);
  auto* body = engine.CreateObject("Body", popup);
  body->Tag("Player");
  EXPECT_EQ(engine::GameObject::Find("Canvas/name_popup/Body"), body);
  EXPECT_EQ(engine::GameObject::Find("Body"), body);
  EXPECT_EQ(engine::GameObject::FindWithTag("Player"), body);
  EXPECT_EQ(canvas->FindChild("name_popup/Body"), body);
  // Only the middle object is switched off, yet the body below it disappears from the global
  // lookups too: they ask whether an object is active through its whole chain of parents.
  popup->SetActive(false);
  EXPECT_EQ(engine::GameObject::Find("Canvas/name_popup/Body"), nullptr);
  EXPECT_EQ(engine::GameObject::FindWithTag("Player"), nullptr);
  EXPECT_EQ(canvas->FindChild("name_popup/Body"), body) << "a child lookup includes inactive objects";
}

struct Marker : engine::Component {};

TEST_F(TransformTest, component_lookups_in_children_and_parents_respect_the_inactive_option) {
  auto* root = engine.CreateObject("root");
  auto* mid = engine.CreateObject("mid", root);
  auto* leaf = engine.CreateObject("leaf", mid);
  auto* marker = leaf->AddComponent<Marker>();
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), marker);
  // The marker's own object is not touched; it counts as inactive because of its parent. Passing
  // true to a lookup brings it back.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
  EXPECT_TRUE(engine.FindObjectsOfType<Marker>().empty());
  EXPECT_EQ(engine.FindObjectsOfType<Marker>(true).size(), 1u);
}

struct EulerCase {
  glm::vec3 euler;
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

// Compares the two rotations and not the angles, since different triples can describe the same
// turn: (-20, 370, -45) equals (340, 10, 315). The angles that come back must still lie from 0 up
// to, but not including, 360.
TEST_P(EulerTest, euler_angles_survive_a_round_trip_through_a_rotation) {
  glm::vec3 e = GetParam().euler;
  glm::vec3 back = m::ToEuler(m::FromEuler(e));
  glm::quat a = m::FromEuler(e);
  glm::quat b = m::FromEuler(back);
  EXPECT_LT(m::Angle(a, b), 0.01f) << e.x << "," << e.y << "," << e.z << " came back as " << back.x << ","
                                   << back.y << "," << back.z;
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(back[i], 0.0f);
    EXPECT_LT(back[i], 360.0f);
  }
}

// The entries with a pitch of 90 and 270 are the hard ones: there yaw and roll turn about the same
// line, so the original split between them cannot be recovered.
INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::ValuesIn(std::vector<EulerCase>{{{0, 0, 0}},
                                                                    {{30, 0, 0}},
                                                                    {{0, 45, 0}},
                                                                    {{0, 0, 60}},
                                                                    {{10, 20, 30}},
                                                                    {{-20, 370, -45}},
                                                                    {{90, 30, 0}},
                                                                    {{270, 0, 0}}}),
                         ::vorlane::testing::CaseNames([](const EulerCase& c) {
                           return ::testing::PrintToString(c.euler.x) + " " +
                                  ::testing::PrintToString(c.euler.y) + " " +
                                  ::testing::PrintToString(c.euler.z);
                         }));

TEST(MathTest, rules_the_game_relies_on) {
  EXPECT_EQ(m::Clamp(5.0f, 10.0f, 1.0f), 10.0f) << "crossed bounds give the minimum";
  EXPECT_EQ(m::Clamp(-1, 0, 3), 0);
  // A zero vector has no direction; returning it unchanged avoids a division by zero and the NaN
  // values that would follow.
  EXPECT_EQ(m::Normalize(glm::vec3(0, 0, 0)), glm::vec3(0, 0, 0));
  EXPECT_TRUE(m::Equal(m::Normalize(glm::vec3(0, 3, 4)), {0, 0.6f, 0.8f}));
  // These two lines bracket the tolerance: a difference of about 0.000001 counts as equal, one of
  // 0.0001 does not.
  EXPECT_TRUE(m::Equal(glm::vec3(1, 1, 1), glm::vec3(1, 1, 1.000001f)));
  EXPECT_FALSE(m::Equal(glm::vec3(1, 1, 1), glm::vec3(1, 1, 1.0001f)));
  // Euler order Z, X, Y: yaw 90 then pitch 90 looks straight down the +x side.
  EXPECT_TRUE(m::Equal(m::FromEuler({0, 90, 0}) * m::kForward, {1, 0, 0}));
  // A positive pitch turns the view down, not up.
  EXPECT_TRUE(m::Equal(m::FromEuler({90, 0, 0}) * m::kForward, {0, -1, 0}));
  EXPECT_TRUE(m::Equal(m::LookRotation({1, 0, 0}) * m::kForward, {1, 0, 0}));
  // A zero direction gives nothing to look at, and the result leaves forward unchanged.
  EXPECT_TRUE(m::Equal(m::LookRotation({0, 0, 0}) * m::kForward, m::kForward));
  // The arguments come as x, y, z, w, while glm's own constructor takes w first. Here y and w are
  // the sine and cosine of 45 degrees, half of the 90 degree yaw.
  glm::quat q = m::QuaternionXYZW(0, 0.7071068f, 0, 0.7071068f);
  EXPECT_NEAR(m::ToEuler(q).y, 90.0f, 1e-3);
}

}  // namespace
}  // namespace vorlane::testing
