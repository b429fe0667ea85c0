// Rigid bodies moved by Bullet on the fixed step: gravity, pushes by their mode, drag, frozen
// rotation, explosions, resting on the scene's colliders, kinematic bodies and ragdoll joints.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

constexpr float kStep = 0.02f;  // one frame, one physics step

// Frames are as long as the physics step here, so a number of frames converts directly into
// simulated time.
class RigidbodyDynamicsTest : public EngineFixture {
 protected:
  // A box 100 x 1 x 100 whose top is at y = 0.
  engine::GameObject* Floor() {
    // It gets no Rigidbody, which makes it a fixed collider for bodies to land on.
    auto* floor = engine.CreateObject("Floor");
    floor->transform().Position({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
    return floor;
  }
  engine::Rigidbody* Ball(const std::string& name, glm::vec3 at, float radius = 0.1f, float mass = 1) {
    auto* o = engine.CreateObject(name);
    o->transform().Position(at);
    o->AddComponent<engine::SphereCollider>()->radius = radius;
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->mass = mass;
    return body;
  }
  // Rounded, because a float quotient such as 0.3 / 0.02 can come out just under 15, and a plain
  // cast would then drop a step.
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kStep)), kStep); }
};

TEST_F(RigidbodyDynamicsTest, a_body_given_an_impulse_lands_where_a_closed_form_throw_puts_it) {
  Floor();
  engine::Rigidbody* ball = Ball("Ball", {0, 1, 0}, 0.1f, 2);
  ball->AddForce({4, 6, 0}, engine::ForceMode::Impulse);  // 2 m/s along, 3 m/s up
  // y(t) = 1 + 3 t - g t^2 / 2 reaches the ball's radius at t0; by then x = 2 t0.
  const float g = 9.81f;
  // Positive root of 1 + 3 t - g t^2 / 2 = 0.1, where 0.9 is the drop from the start to the ball's
  // radius: (3 + 5.16) / 9.81 is about 0.83 s, which puts x near 1.66.
  const float t0 = (3 + std::sqrt(9 + 2 * g * 0.9f)) / g;
  // Negative means not landed yet; the loop runs on that and the assertion after it relies on it.
  float landed_x = -1, landed_t = -1;
  // Bounded at 100 frames, or 2 s, so a ball that never lands fails the test instead of hanging
  // it.
  for (int frame = 1; frame <= 100 && landed_t < 0; ++frame) {
    Frames(1, kStep);
    // The 0.01 of slack accepts a ball that settles slightly above the exact contact height.
    if (ball->transform().Position().y <= 0.1f + 0.01f) {
      landed_x = ball->transform().Position().x;
      landed_t = static_cast<float>(frame) * kStep;
    }
  }
  ASSERT_GT(landed_t, 0) << "the ball never came down";
  // The tolerance is two and a half steps, since landing is noticed only at the end of a frame.
  EXPECT_NEAR(landed_t, t0, 0.05f);
  EXPECT_NEAR(landed_x, 2 * t0, 0.1f);
  Seconds(2);
  EXPECT_NEAR(ball->transform().Position().y, 0.1f, 0.02f) << "it stays on the floor";
}

TEST_F(RigidbodyDynamicsTest, a_kinematic_body_does_not_move_and_pushes_what_falls_on_it) {
  engine::Rigidbody* shelf = Ball("Shelf", {0, 0, 0}, 1.0f, 1);
  shelf->isKinematic = true;
  // The impulse must have no effect on a kinematic body, which is why the position and velocity
  // below are compared exactly.
  shelf->AddForce({0, 100, 0}, engine::ForceMode::Impulse);
  engine::Rigidbody* apple = Ball("Apple", {0, 2, 0}, 0.2f);
  Seconds(2);
  EXPECT_EQ(shelf->transform().Position(), glm::vec3(0, 0, 0));
  EXPECT_EQ(shelf->velocity, glm::vec3(0));
  // Resting on top, the apple's centre would be at 1 + 0.2 = 1.2; anything under 1.0 means it sank
  // in or slid off.
  EXPECT_GT(apple->transform().Position().y, 1.0f) << "the apple lies on the kinematic ball";
  // Moved by its transform, it carries what lies on it along.
  for (int i = 0; i < 25; ++i) {
    // 25 moves of 0.02 raise the shelf by 0.5, so an apple carried along ends near 1.7, while one
    // left behind stays below the 1.4 checked at the end.
    shelf->transform().Position(shelf->transform().Position() + glm::vec3(0, 0.02f, 0));
    Frames(1, kStep);
  }
  EXPECT_NEAR(shelf->transform().Position().y, 0.5f, 1e-4f);
  EXPECT_GT(apple->transform().Position().y, 1.4f);
}

// One push mode with the speed it should give. The body and the push are the same for each case,
// so differences come from the mode alone.
struct PushCase {
  const char* what;
  engine::ForceMode mode;
  float expected_speed;  // after one step, 10 along x on a body of mass 2
};

class RigidbodyPushTest : public RigidbodyDynamicsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(RigidbodyPushTest, changes_the_velocity_by_its_mode) {
  engine::Rigidbody* body = Ball("Body", {0, 10, 0}, 0.5f, 2);
  body->useGravity = false;
  body->AddForce({10, 0, 0}, GetParam().mode);
  Frames(1, kStep);
  EXPECT_NEAR(body->velocity.x, GetParam().expected_speed, 1e-3f);
  // A second step without a new push: a force that was kept instead of used up would raise the
  // speed again.
  Frames(1, kStep);
  EXPECT_NEAR(body->velocity.x, GetParam().expected_speed, 1e-3f) << "a push acts once";
  EXPECT_NEAR(body->transform().Position().y, 10, 1e-4f) << "no gravity";
}

// Mass 2 and a step of 0.02 s give 10 / 2 * 0.02 = 0.1 for a force, 10 * 0.02 = 0.2 for an
// acceleration, 10 / 2 = 5 for an impulse and 10 for a velocity change.
INSTANTIATE_TEST_SUITE_P(
    Modes, RigidbodyPushTest,
    ::testing::Values(PushCase{"force_over_one_step", engine::ForceMode::Force, 0.1f},
                      PushCase{"acceleration_ignores_mass", engine::ForceMode::Acceleration, 0.2f},
                      PushCase{"impulse", engine::ForceMode::Impulse, 5},
                      PushCase{"velocity_change_ignores_mass", engine::ForceMode::VelocityChange, 10}),
    CaseNames([](const PushCase& c) { return c.what; }));

TEST_F(RigidbodyDynamicsTest, drag_slows_a_body_and_a_velocity_written_between_steps_is_taken_up) {
  engine::Rigidbody* body = Ball("Missile", {0, 10, 0});
  body->useGravity = false;
  body->velocity = {10, 0, 0};
  body->drag = 1;
  Seconds(1);
  // 1 / (1 + drag * step) of the speed kept each step.
  EXPECT_NEAR(body->velocity.x, 10 * std::pow(1 / (1 + kStep), 50.0f), 0.05f);
  body->drag = 0;
  // Replaces the whole velocity, including what was left along x. With no drag the body keeps 5
  // m/s and covers 5 units in the second that follows.
  body->velocity = {0, 0, 5};
  Seconds(1);
  EXPECT_NEAR(body->velocity.z, 5, 1e-3f);
  EXPECT_NEAR(body->transform().Position().z, 5, 0.05f);
}

TEST_F(RigidbodyDynamicsTest, a_frozen_rotation_does_not_turn_while_a_free_one_spins) {
  engine::Rigidbody* frozen = Ball("Frozen", {0, 10, 0}, 0.5f);
  engine::Rigidbody* free = Ball("Free", {5, 10, 0}, 0.5f);
  for (engine::Rigidbody* b : {frozen, free}) {
    b->useGravity = false;
    b->AddTorque({0, 5, 0}, engine::ForceMode::Impulse);
  }
  // Set after the torque was added, so freezing also has to cancel a push that no step has used
  // yet.
  frozen->freezeRotation = true;
  Seconds(0.5f);
  // The dot product with the identity quaternion is the cosine of half the turned angle, so 1
  // means no turn at all.
  EXPECT_NEAR(glm::dot(frozen->transform().Rotation(), glm::quat(1, 0, 0, 0)), 1, 1e-5f);
  EXPECT_GT(std::abs(free->angularVelocity.y), 1);
}

TEST_F(RigidbodyDynamicsTest, an_explosion_throws_bodies_in_its_radius_away_and_up_and_leaves_the_rest) {
  engine::Rigidbody* near = Ball("Near", {1, 0, 0}, 0.1f);
  engine::Rigidbody* far = Ball("Far", {3, 0, 0}, 0.1f);
  for (engine::Rigidbody* b : {near, far}) {
    b->useGravity = false;
    // Force 10, radius 2, centre lowered by 1. Near is 1 away and gets 10 * (1 - 1 / 2) = 5; Far,
    // at 3, lies outside.
    b->AddExplosionForce(10, {0, 0, 0}, 2, 1, engine::ForceMode::Impulse);
  }
  Frames(1, kStep);
  // Half way out: half the force, from one unit below the explosion.
  EXPECT_NEAR(glm::length(near->velocity), 5, 1e-3f);
  // Seen from (0, -1, 0), the body at (1, 0, 0) lies at 45 degrees, so both components are equal,
  // about 3.54. The lowered point sets only the direction; the strength uses the true distance of
  // 1.
  EXPECT_NEAR(near->velocity.x, near->velocity.y, 1e-3f);
  EXPECT_EQ(far->velocity, glm::vec3(0));
}

TEST_F(RigidbodyDynamicsTest, a_ragdoll_falls_to_the_floor_and_rests_within_its_joint_limits) {
  Floor();
  engine::GameObject* pelvis = engine.CreateObject("Pelvis");
  pelvis->transform().Position({0, 2, 0});
  pelvis->AddComponent<engine::BoxCollider>()->size = {0.4f, 0.2f, 0.3f};
  auto* pelvis_body = pelvis->AddComponent<engine::Rigidbody>();
  pelvis_body->mass = 5;
  engine::GameObject* thigh = engine.CreateObject("Thigh", pelvis);
  thigh->transform().LocalPosition({0.1f, -0.5f, 0});
  auto* leg = thigh->AddComponent<engine::CapsuleCollider>();
  leg->radius = 0.08f;
  leg->height = 0.8f;
  auto* thigh_body = thigh->AddComponent<engine::Rigidbody>();
  thigh_body->mass = 3;
  auto* hip = thigh->AddComponent<engine::CharacterJoint>();
  hip->connectedBody = pelvis_body;
  // The capsule is 0.8 high, so this is its top end. With the thigh at (0.1, -0.5, 0) under the
  // pelvis, the joint sits at (0.1, -0.1, 0) in pelvis space, the point checked at the end.
  hip->anchor = {0, 0.4f, 0};
  hip->axis = {1, 0, 0};
  hip->swingAxis = {0, 0, 1};
  hip->lowTwistLimit.limit = -20;
  hip->highTwistLimit.limit = 70;
  hip->swing1Limit.limit = 30;
  hip->swing2Limit.limit = 30;
  // Animated first (kinematic), then let go, as a death does.
  pelvis_body->isKinematic = thigh_body->isKinematic = true;
  Seconds(0.2f);
  // Exact, since 0.2 s of gravity must not move a kinematic body.
  EXPECT_EQ(pelvis->transform().Position(), glm::vec3(0, 2, 0));
  pelvis_body->isKinematic = thigh_body->isKinematic = false;
  thigh_body->AddForce({0, 0, 2}, engine::ForceMode::Impulse);  // a kick, so the leg swings
  Seconds(4);
  EXPECT_LT(pelvis->transform().Position().y, 0.6f) << "it fell";
  EXPECT_GT(pelvis->transform().Position().y, 0.0f) << "onto the floor, not through it";
  EXPECT_LT(glm::length(pelvis_body->velocity), 0.1f) << "and lies still";
  EXPECT_LT(glm::length(thigh_body->velocity), 0.1f);
  // The hip holds: the thigh's top is where the pelvis holds it.
  const glm::vec3 hip_on_thigh = thigh->transform().TransformPoint(hip->anchor);
  const glm::vec3 hip_on_pelvis = pelvis->transform().TransformPoint({0.1f, -0.1f, 0});
  // Both points started out as one, so their distance measures how far the joint has been pulled
  // apart.
  EXPECT_LT(glm::distance(hip_on_thigh, hip_on_pelvis), 0.05f);
  // The leg turned no further from the pelvis than the twist and swing limits allow together.
  const glm::quat relative = glm::inverse(pelvis->transform().Rotation()) * thigh->transform().Rotation();
  // Angle of the relative rotation. The absolute value is needed because q and -q are the same
  // rotation, and min keeps rounding from pushing acos out of its range.
  const float turned = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(relative.w))));
  // The widest twist and both swings combine to about 81.9 degrees; 5 more are allowed for the
  // solver's give.
  EXPECT_LE(turned, std::sqrt(70.0f * 70.0f + 30.0f * 30.0f + 30.0f * 30.0f) + 5);
}

TEST_F(RigidbodyDynamicsTest, bodies_colliders_and_joints_removed_in_flight_leave_the_world_sound) {
  engine::GameObject* floor = Floor();
  engine::Rigidbody* a = Ball("A", {0, 1, 0}, 0.2f);
  engine::Rigidbody* b = Ball("B", {0, 2, 0}, 0.2f);
  auto* tie = b->gameObject().AddComponent<engine::CharacterJoint>();
  tie->connectedBody = a;
  Seconds(0.2f);
  // Takes the body away while the joint on B still names it; a must not be used after this.
  engine.Remove(&a->gameObject());
  Seconds(0.2f);
  // A joint whose body went hangs on the world where it is.
  const float hanging = b->transform().Position().y;
  Seconds(0.2f);
  // Falling freely from rest, B would drop about 0.2 in this time, so 0.01 shows that the joint
  // still holds it.
  EXPECT_NEAR(b->transform().Position().y, hanging, 0.01f);
  engine.Remove(tie);
  engine.Remove(floor);
  Seconds(0.3f);
  // Free fall over 0.3 s is about 0.44, enough to clear the 0.3 asked for.
  EXPECT_LT(b->transform().Position().y, hanging - 0.3f) << "free, it falls, and there is no floor any more";
  engine.Remove(&b->gameObject());
  Seconds(0.1f);
  engine::Dynamics* dynamics = engine.Module<engine::PhysicsWorld>().dynamics();
  ASSERT_NE(dynamics, nullptr);
  // With both balls gone no body may stay behind in the simulation.
  EXPECT_EQ(dynamics->SimulatedBodies(), 0u);
}

}  // namespace
}  // namespace vorlane::testing
