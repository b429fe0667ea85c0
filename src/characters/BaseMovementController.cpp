/*
 * Moves a character along a planned path or by a steering vector. MoveTo plans the path, and
 * FollowPath starts the agent on it with a routine that turns the character and ends in Arrive;
 * OnFrame does the steering and returns to Idle when neither is under way. The two exclude each
 * other: FollowPath clears the vector, while a non-zero vector makes OnFrame cancel the path.
 */
#include "characters/BaseMovementController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"

ENGINE_REGISTER(BaseMovementController);

namespace {

bool IsZero(const glm::vec3& v) { return engine::math::Equal(v, engine::math::kZero); }

}  // namespace

void BaseMovementController::Describe(engine::TypeDescription& t) {
  t.Field("State", &BaseMovementController::State);
  t.Field("MovingSpeed", &BaseMovementController::MovingSpeed);
  t.Field("MovingSpeedMultiplayer", &BaseMovementController::MovingSpeedMultiplayer);
  t.Field("TurnSpeed", &BaseMovementController::TurnSpeed);
  t.Method("AttackSwitch", &BaseMovementController::AttackSwitch);
}

void BaseMovementController::OnCreate() {
  State = CharacterState::Idle;
  navAgent = gameObject().GetComponent<engine::NavAgent>();
  navObstacle = gameObject().GetComponent<engine::NavObstacle>();
  if (navObstacle) navObstacle->Enabled(false);
  animator = gameObject().GetComponent<engine::Animator>();
}

bool BaseMovementController::MoveTo(const glm::vec3& position, float stopping) {
  if (State == CharacterState::Dead) return false;
  tmpPath = engine::NavPath{};
  // The tests run left to right, so a path is planned only on the surface and for a target far
  // enough away. The distance is a straight line: a target 1.5 away with a stopping distance of 2
  // plans nothing and returns false.
  if (navAgent && navAgent->IsOnNavMesh() &&
      engine::math::Distance(transform().Position(), position) >= stopping &&
      navAgent->CalculatePath(position, tmpPath) && tmpPath.status == engine::NavPathStatus::Complete) {
    ChangeState(CharacterState::Moving);
    navAgent->stoppingDistance = stopping;
    FollowPath(tmpPath, position, stopping);
    return true;
  }
  ChangeState(CharacterState::Idle);
  return false;
}

void BaseMovementController::Stop() {
  if (navAgent && navAgent->IsActiveAndEnabled() && navAgent->IsOnNavMesh()) navAgent->Stop();
  // The agent goes off before the obstacle comes on, so the swap has no moment with both on; Move
  // swaps them back.
  if (navObstacle) {
    if (navAgent) navAgent->Enabled(false);
    navObstacle->Enabled(true);
  }
  StopRemainingDistance();
  OnDestinationReached.DisconnectAll();
  movementVector(engine::math::kZero);
  moveToPosition = engine::math::kZero;
}

void BaseMovementController::Move(const glm::vec3& vector) {
  if (State == CharacterState::Dead) return;
  if (navObstacle) navObstacle->Enabled(false);
  if (navAgent) navAgent->Enabled(true);
  movementVector(vector);
}

// A call turns by a share of the remaining angle: 0.02 s at TurnSpeed 10 gives 0.2, a fifth of it.
// OnFrame does not turn, so a steering caller has to set the vector repeatedly to complete a turn.
void BaseMovementController::movementVector(const glm::vec3& value) {
  _movementVector = value;
  if (!IsZero(value)) TurnTowards(value, engine().Time().DeltaTime() * TurnSpeed);
}

void BaseMovementController::TurnTowards(const glm::vec3& look, float t) {
  // A direction of nothing (a target on the character's own spot) keeps the rotation.
  if (engine::math::SqrMagnitude(look) < 1e-12f) return;
  transform().Rotation(engine::math::Slerp(transform().Rotation(), engine::math::LookRotation(look), t));
}

void BaseMovementController::AttackSwitch() {
  if (navObstacle) navObstacle->Enabled(true);
}

void BaseMovementController::OnFrame() {
  if (!navAgent || !navAgent->IsOnNavMesh() || State == CharacterState::Dead) return;
  if (!IsZero(_movementVector)) {
    if (navAgent->HasPath() || navAgent->PathPending()) {
      navAgent->Stop();
      StopRemainingDistance();
    }
    // The step follows the character's facing, not the vector, so its way curves during a turn. At
    // speed 4, 0.02 s moves it 0.08.
    const glm::vec3 forward = transform().Forward();
    navAgent->Move(forward * engine().Time().DeltaTime() * navAgent->speed);
    _velocity = forward * navAgent->speed;
    moveToPosition = engine::math::kZero;
    return;
  }
  _velocity = engine::math::kZero;
  // Reached every frame while the character stands without a target, so a mover's ChangeState must
  // bear repeated Idle calls.
  if (IsZero(moveToPosition) && State != CharacterState::Interacting && State != CharacterState::Attacking) {
    ChangeState(CharacterState::Idle);
  }
}

void BaseMovementController::StartRemainingDistance() {
  // One routine at a time: two would both reach Arrive and raise the event twice.
  StopRemainingDistance();
  remainingDistanceRoutine = StartRoutine(CheckRemainingDistance());
}

void BaseMovementController::FollowPath(const engine::NavPath& path, const glm::vec3& goal, float stopping) {
  // Left non-zero, the vector would make OnFrame stop the new path. The goal stored below keeps
  // OnFrame from falling back to Idle.
  movementVector(engine::math::kZero);
  stoppingDistance = stopping;
  moveToPosition = goal;
  navAgent->Resume();
  navAgent->SetPath(path);
  StartRemainingDistance();
}

void BaseMovementController::StopRemainingDistance() {
  if (remainingDistanceRoutine) StopRoutine(remainingDistanceRoutine);
  remainingDistanceRoutine = {};
}

std::optional<glm::vec3> BaseMovementController::TurnTarget(const std::vector<glm::vec3>& corners,
                                                            const glm::vec3& position) {
  if (corners.size() == 1) {
    if (engine::math::Distance(position, corners[0]) > 0.1f) return corners[0];
    return std::nullopt;
  }
  if (corners.size() == 2) return corners[1];
  // With corners at 0, 0.05 and 3 on a line and the character at 0, the second is within 0.1, so
  // the third is chosen.
  if (corners.size() >= 3)
    return engine::math::Distance(position, corners[1]) < 0.1f ? corners[2] : corners[1];
  return std::nullopt;
}

// Waits until the agent has a finished path, then checks once per frame. Losing the path or the
// surface also ends the loop and leads to Arrive; StopRemainingDistance ends the routine without
// an arrival.
engine::Routine BaseMovementController::CheckRemainingDistance() {
  while (!navAgent || !navAgent->HasPath() || navAgent->PathPending()) co_await engine::NextFrame{};
  prevPosition = engine::math::kZero;
  if (navAgent->IsActiveAndEnabled()) {
    while (navAgent && navAgent->HasPath() && navAgent->IsOnNavMesh() &&
           navAgent->RemainingDistance() > stoppingDistance + kArrivalTolerance) {
      const glm::vec3 position = transform().Position();
      if (!IsZero(prevPosition)) {
        // Pushed past the target in one frame: count it as arrived.
        const float moved = engine::math::Distance(position, prevPosition);
        // With a stopping distance of 1 and 1.5 left, a jump of 2 in one frame counts as arrival;
        // a step of 0.1 does not.
        if (moved > stoppingDistance && moved > navAgent->RemainingDistance()) break;
      }
      const std::optional<glm::vec3> target = TurnTarget(navAgent->Path().corners, position);
      if (target && engine::math::SqrMagnitude(*target - position) >= 1e-12f) {
        remainingNewRotation = engine::math::LookRotation(*target - position);
        transform().Rotation(engine::math::Slerp(transform().Rotation(), remainingNewRotation,
                                                 engine().Time().DeltaTime() * TurnSpeed));
      }
      prevPosition = position;
      co_await engine::NextFrame{};
    }
  }
  Arrive();
  co_await engine::NextFrame{};
}

// The event comes last, so a subscriber can set a new target without having it wiped by the
// clearing above it.
void BaseMovementController::Arrive() {
  moveToPosition = engine::math::kZero;
  movementVector(engine::math::kZero);
  if (navAgent && navAgent->Enabled()) {
    navAgent->Stop();
    navAgent->Velocity(engine::math::kZero);
  }
  OnDestinationReached.Emit();
}
