/*
 * Turns a requested move vector into steps of the navigation agent. Move stores the vector and
 * OnFrame applies it frame after frame until Stop clears it, so one call keeps the character
 * walking. Agent and obstacle are switched in opposition: a walker has its agent on, a standing
 * character its obstacle.
 */
#include "starterkit/character/core/CharacterMotor.h"

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

ENGINE_REGISTER(CharacterMotor);

void CharacterMotor::Describe(engine::TypeDescription& t) {
  t.Field("GravityMult", &CharacterMotor::GravityMult);
  t.Field("Slip", &CharacterMotor::Slip);
  t.Field("moveDirection", &CharacterMotor::moveDirection);
  t.Field("targetDirection", &CharacterMotor::targetDirection);
  t.Field("fallvelocity", &CharacterMotor::fallvelocity);
}

void CharacterMotor::OnCreate() {
  navAgent = gameObject().GetComponent<engine::NavAgent>();
  navObstacle = gameObject().GetComponent<engine::NavObstacle>();
  if (engine::NavObstacle* obstacle = navObstacle.Get()) obstacle->Enabled(false);
}

void CharacterMotor::Move(const glm::vec3& v) {
  // Switched off before the agent comes on, so that the character's own obstacle does not block
  // the spot it starts from.
  if (engine::NavObstacle* obstacle = navObstacle.Get()) obstacle->Enabled(false);
  if (engine::NavAgent* agent = navAgent.Get()) agent->Enabled(true);
  movementVector = v;
}

void CharacterMotor::Stop() {
  if (engine::NavObstacle* obstacle = navObstacle.Get()) obstacle->Enabled(true);
  if (engine::NavAgent* agent = navAgent.Get()) agent->Enabled(false);
  movementVector = glm::vec3(0.0f);
  moveToPosition = glm::vec3(0.0f);
}

void CharacterMotor::OnFrame() {
  engine::NavAgent* agent = navAgent.Get();
  // A disabled agent or one off the mesh cannot be stepped; the stored request stays and takes
  // effect once it can.
  if (agent == nullptr || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh()) return;
  if (movementVector != glm::vec3(0.0f)) {
    // The request's direction is not used, just its length, so the caller must also turn the
    // object. With length 2, agent speed 3.5 and a 0.02 s frame, the step is 0.14 and the velocity
    // 7.
    const glm::vec3 facing = transform().Forward();
    const float length = glm::length(movementVector);
    agent->Move(facing * length * engine().Time().DeltaTime() * agent->speed);
    _velocity = facing * length * agent->speed;
  } else {
    _velocity = glm::vec3(0.0f);
  }
}
