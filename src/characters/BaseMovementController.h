#pragma once
// Base of every character's movement controller: the movement state, path moves with a
// stopping distance and an arrival event, direct steering by a vector, and stopping. The base
// keeps no per-state behaviour: ChangeState is empty and each mover applies a state's effects.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavPath.h"

namespace engine {
class NavAgent;
class NavObstacle;
}  // namespace engine

class BaseMovementController : public engine::Component {
 public:
  // Compared by order: movers test "at most Moving", and Interacting, Attacking and Dead by value.
  enum class CharacterState : int32_t {
    Idle = 0,
    Moving = 1,
    Sneaking = 2,
    Interacting = 3,
    Attacking = 4,
    Arriving = 5,
    Dead = 6
  };

  static constexpr std::string_view bIsDeadAnimatorName = "IsDead";
  static constexpr std::string_view bMovingAnimatorName = "Moving";
  static constexpr std::string_view tWeaponSwitchAnimatorName = "InstantSwitchTrigger";
  static constexpr std::string_view iWeaponAnimatorName = "Weapon";
  static constexpr std::string_view iWeaponRightAnimatorName = "RightWeapon";
  static constexpr std::string_view fVelocityZAnimatorName = "Velocity Z";
  inline static const int32_t tWeaponSwitchAnimatorHash =
      engine::Animator::StringToHash(tWeaponSwitchAnimatorName);
  inline static const int32_t iWeaponAnimatorHash = engine::Animator::StringToHash(iWeaponAnimatorName);
  inline static const int32_t iWeaponRightAnimatorHash =
      engine::Animator::StringToHash(iWeaponRightAnimatorName);

  // An agent stops at its stopping distance up to float rounding; within this more it has arrived.
  static constexpr float kArrivalTolerance = 1e-4f;

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnFrame() override;

  // Not called by anything; kept for the movers that define it.
  virtual void ContinuesMoveTo() {}
  // Starts a path move; true when it runs. False (state Idle) when dead, off the surface, already
  // within the stopping distance, or without a complete path.
  virtual bool MoveTo(const glm::vec3& moveToPosition, float stoppingDistance);
  virtual void ChangeState(CharacterState /*newState*/) {}

  // Halts now: the agent gives way to the obstacle where there is one, and every arrival
  // subscriber is dropped.
  void Stop();
  // Unless dead: the obstacle off, the agent on, then steered by the vector.
  void Move(const glm::vec3& movementVector);
  const glm::vec3& movementVector() const { return _movementVector; }
  // A non-zero vector also turns the character towards it by frame time x TurnSpeed.
  void movementVector(const glm::vec3& value);
  const glm::vec3& Velocity() const { return _velocity; }
  // The arrival routine of the current move.
  engine::Routine CheckRemainingDistance();
  // The corner a moving character turns towards: one corner only beyond 0.1, of two the second,
  // of more the second unless it lies within 0.1, then the third. None: keep the rotation.
  static std::optional<glm::vec3> TurnTarget(const std::vector<glm::vec3>& corners,
                                             const glm::vec3& position);
  // Animation event: the obstacle on where there is one.
  void AttackSwitch();
  void Attack(engine::GameObject* /*target*/) {}
  void TakeDamage(float /*damage*/) {}

  CharacterState State = CharacterState::Idle;
  float MovingSpeed = 0;
  float MovingSpeedMultiplayer = 1;
  engine::Ref<engine::NavAgent> navAgent;
  engine::Ref<engine::NavObstacle> navObstacle;
  engine::Ref<engine::Animator> animator;
  float TurnSpeed = 10;
  // Raised once when a move arrives; subscribers stay until they leave or Stop drops them all.
  engine::Signal<> OnDestinationReached;

  glm::vec3 _movementVector{0};
  glm::vec3 moveToPosition{0};  // zero: no target
  engine::RoutineHandle remainingDistanceRoutine;
  float stoppingDistance = 0;
  int32_t bIsDeadAnimatorHash = engine::Animator::StringToHash(bIsDeadAnimatorName);
  int32_t bMovingAnimatorHash = engine::Animator::StringToHash(bMovingAnimatorName);
  int32_t fVelocityZAnimatorHash = engine::Animator::StringToHash(fVelocityZAnimatorName);
  glm::vec3 _velocity{0};
  engine::NavPath tmpPath;
  glm::quat remainingNewRotation{1, 0, 0, 0};
  glm::vec3 prevPosition{0};  // zero: none yet

 protected:
  // Turns towards `look` by the fraction t; a zero direction keeps the rotation.
  void TurnTowards(const glm::vec3& look, float t);
  void StopRemainingDistance();
  void StartRemainingDistance();
  // Sets the agent off along `path` to `goal`, stopping `stopping` short of it.
  void FollowPath(const engine::NavPath& path, const glm::vec3& goal, float stopping);

 private:
  void Arrive();
};
