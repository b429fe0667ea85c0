/*
 * Moves a camera rig after its target once per late frame, by a damped spring step whose velocity
 * is kept between frames. The follower enters itself in the engine's slot for its type on
 * creation, which is where Instance finds it.
 */
#include "starterkit/cameras/FollowTarget.h"

#include <algorithm>
#include <typeindex>

#include "engine/Engine.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(FollowTarget);

void FollowTarget::Describe(engine::TypeDescription& t) {
  t.Field("target", &FollowTarget::target);
  t.Field("offset", &FollowTarget::offset);
}

FollowTarget* FollowTarget::Instance() {
  engine::Engine* e = engine::Engine::Current();
  return e ? static_cast<FollowTarget*>(e->InstanceOf(std::type_index(typeid(FollowTarget)))) : nullptr;
}

void FollowTarget::OnCreate() { engine().SetInstance(std::type_index(typeid(FollowTarget)), this); }

void FollowTarget::OnLateFrame() {
  engine::GameObject* followed = target.Get();
  if (followed == nullptr) return;
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  // Gliding here would pull the rig away from where LookAt placed it during the arrival.
  if (player != nullptr && &player->gameObject() == followed && PlayerMainCharacterController::IsArriving()) {
    return;
  }
  const glm::vec3 goal = followed->transform().Position() + offset;
  const float dt = engine().Time().DeltaTime();
  transform().Position(SmoothStep(transform().Position(), goal, velocity, dt));
}

glm::vec3 FollowTarget::SmoothStep(const glm::vec3& position, const glm::vec3& goal, glm::vec3& velocity,
                                   float dt) {
  // The smoothing time is two frames long, not a fixed time.
  const float smoothTime = std::max(2 * dt, 0.0001f);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x). With dt 0.02, omega is 50, x is 1 and k about 0.368, so a rig at rest 10
  // units away ends the step about 7.4 away.
  const float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const glm::vec3 change = position - goal;
  const glm::vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * k;
  glm::vec3 next = goal + (change + temp) * k;
  // A positive dot product means the step went past the goal, so it lands there and drops its
  // speed instead of swinging back.
  if (glm::dot(goal - position, next - goal) > 0) {
    next = goal;
    velocity = glm::vec3(0);
  }
  return next;
}

void FollowTarget::LookAt(const glm::vec3& position) { transform().Position(position + offset); }
