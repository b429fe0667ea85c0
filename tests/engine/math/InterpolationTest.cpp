// Vector slerp, smooth step and turning about a point, against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

namespace m = engine::math;

constexpr float kHalfRoot2 = 0.70710678f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct SlerpCase {
  const char* name;
  glm::vec3 from;
  glm::vec3 to;
  float t;
  glm::vec3 expected;
};

class SlerpTest : public ::testing::TestWithParam<SlerpCase> {};

TEST_P(SlerpTest, turns_the_direction_and_blends_the_length) {
  const SlerpCase& c = GetParam();
  ExpectNear(m::Slerp(c.from, c.to, c.t), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlerpTest,
    ::testing::ValuesIn(std::vector<SlerpCase>{
        {"a_quarter_turn_halfway", {1, 0, 0}, {0, 1, 0}, 0.5f, {kHalfRoot2, kHalfRoot2, 0}},
        // Lengths 2 and 4 blend to 3 along the 45 degree direction.
        {"lengths_blend_linearly", {2, 0, 0}, {0, 4, 0}, 0.5f, {3 * kHalfRoot2, 3 * kHalfRoot2, 0}},
        // A third of the way from forward to right is 30 degrees off forward.
        {"a_third_of_a_right_angle", {0, 0, 1}, {1, 0, 0}, 1.0f / 3.0f, {0.5f, 0, 0.8660254f}},
        {"the_share_is_clamped_above", {1, 0, 0}, {0, 1, 0}, 1.5f, {0, 1, 0}},
        {"the_share_is_clamped_below", {1, 0, 0}, {0, 1, 0}, -1, {1, 0, 0}},
        {"one_direction_only_changes_length", {1, 0, 0}, {3, 0, 0}, 0.5f, {2, 0, 0}},
        // Opposite directions turn about the cross with up: right through up to left.
        {"opposite_directions_turn_about_the_cross_with_up", {1, 0, 0}, {-1, 0, 0}, 0.5f, {0, 1, 0}},
        // Straight up has no cross with up; the cross with right, (0, 0, -1), turns it to right.
        {"opposite_vertical_directions_turn_about_the_cross_with_right",
         {0, 1, 0},
         {0, -1, 0},
         0.5f,
         {1, 0, 0}},
        {"from_zero_is_linear", {0, 0, 0}, {0, 2, 0}, 0.25f, {0, 0.5f, 0}},
        {"to_zero_is_linear", {4, 0, 0}, {0, 0, 0}, 0.5f, {2, 0, 0}},
        {"zero_to_zero_is_zero", {0, 0, 0}, {0, 0, 0}, 0.5f, {0, 0, 0}},
    }),
    [](const ::testing::TestParamInfo<SlerpCase>& info) { return std::string(info.param.name); });

struct SmoothStepCase {
  const char* name;
  float from;
  float to;
  float t;
  float expected;
};

class SmoothStepTest : public ::testing::TestWithParam<SmoothStepCase> {};

TEST_P(SmoothStepTest, eases_between_the_ends) {
  const SmoothStepCase& c = GetParam();
  EXPECT_NEAR(m::SmoothStep(c.from, c.to, c.t), c.expected, 1e-6f);
}

// 3t² - 2t³ at t = 0.25 is 0.15625.
INSTANTIATE_TEST_SUITE_P(Cases, SmoothStepTest,
                         ::testing::ValuesIn(std::vector<SmoothStepCase>{
                             {"the_middle", 0, 1, 0.5f, 0.5f},
                             {"a_quarter_starts_slowly", 0, 1, 0.25f, 0.15625f},
                             {"between_other_ends", 10, 20, 0.25f, 11.5625f},
                             {"downwards", 1, 0, 0.25f, 0.84375f},
                             {"before_the_start_is_the_start", 2, 4, -3, 2},
                             {"after_the_end_is_the_end", 2, 4, 7, 4},
                             {"equal_ends", 3, 3, 0.3f, 3},
                         }),
                         [](const ::testing::TestParamInfo<SmoothStepCase>& info) {
                           return std::string(info.param.name);
                         });

class RotateAroundTest : public EngineFixture {};

TEST_F(RotateAroundTest, swings_the_position_round_the_point_and_turns_the_object_with_it) {
  engine::GameObject* door = engine.CreateObject("Door");
  door->transform().Position({2, 0, 0});
  // A quarter turn to the right about up takes +x to -z and forward to +x.
  door->transform().RotateAround({1, 0, 0}, {0, 1, 0}, 90);
  ExpectNear(door->transform().Position(), {1, 0, -1});
  ExpectNear(door->transform().Forward(), {1, 0, 0});
  // The axis need not be of unit length; a full turn in four steps comes back.
  for (int i = 0; i < 3; ++i) door->transform().RotateAround({1, 0, 0}, {0, 5, 0}, 90);
  ExpectNear(door->transform().Position(), {2, 0, 0});
  ExpectNear(door->transform().Forward(), {0, 0, 1});
}

TEST_F(RotateAroundTest, works_in_world_space_under_a_turned_parent) {
  engine::GameObject* parent = engine.CreateObject("Parent");
  parent->transform().Position({0, 0, 5});
  parent->transform().EulerAngles({0, 90, 0});
  engine::GameObject* child = engine.CreateObject("Child", parent);
  child->transform().LocalPosition({0, 0, 1});  // at (1, 0, 5) in the world
  child->transform().RotateAround({0, 0, 5}, {0, 1, 0}, -90);
  ExpectNear(child->transform().Position(), {0, 0, 6});
  ExpectNear(child->transform().Forward(), {0, 0, 1});
}

TEST_F(RotateAroundTest, a_zero_axis_turns_nothing) {
  engine::GameObject* door = engine.CreateObject("Door");
  door->transform().Position({2, 3, 4});
  door->transform().EulerAngles({0, 30, 0});
  const glm::quat before = door->transform().Rotation();
  door->transform().RotateAround({0, 0, 0}, {0, 0, 0}, 90);
  ExpectNear(door->transform().Position(), {2, 3, 4});
  EXPECT_NEAR(m::Angle(door->transform().Rotation(), before), 0, 1e-3f);
}

}  // namespace
}  // namespace vorlane::testing
