#pragma once
// The movement controller of hostile creatures: each frame it decides whether the enemy walks
// home, chases the player along the path of its distance routine, attacks from range or close
// up, and from the first chase or attack on it hunts the player until one of them dies.
#include <cstdint>
#include <string_view>

#include "characters/BaseMovementController.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"

class BaseCharacterController;
class EnemyAudioController;

class EnemyMovementController : public BaseMovementController {
 public:
  static constexpr float SearchRange = 8;
  // Half-angle of the view cone in which a sneaking player is still seen, in degrees.
  static constexpr float kViewAngle = 45;
  static constexpr float kCloseAttackRayHeight = 1.25f;
  static constexpr std::string_view tLongRangeAttackAnimatorName = "Attack1Trigger";
  static constexpr std::string_view tCloseRangeAttackAnimatorName = "Attack2Trigger";
  static constexpr std::string_view bCloseRangeAttackLoopAnimatorName = "Attack2Bool";
  static constexpr std::string_view tDeadAnimatorName = "Dead";
  static constexpr std::string_view kIdleTag = "Idle";

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnRemove() override;

  bool MoveTo(const glm::vec3& moveToPosition, float stoppingDistance) override;
  void ChangeState(CharacterState newState) override;
  virtual void Die() { ChangeState(CharacterState::Dead); }
  virtual bool MoveToPlayer(float stoppingDistance);
  // The frame's decision while the player lives.
  virtual void HauntPlayer();

  void HeroSpotted();
  // Starts or ends the hunt; the player's count follows each change.
  void SetHunting(bool hunting);
  void LongRangeAttack();
  void CloseRangeAttack(bool value);
  void Patrol() {}
  void PerformAttack() {}
  void Shoot() {}
  void Hit() {}

  float ShootRange = 5;
  float CloseAttackRange = 1.25f;
  engine::Ref<EnemyAudioController> enemyAudioController;
  engine::Ref<BaseCharacterController> characterController;
  float distanceToPlayer = 0;
  float shootCD = 10;
  float shootCDTimer = 0;
  int32_t tLongRangeAttackAnimatorHash = engine::Animator::StringToHash(tLongRangeAttackAnimatorName);
  int32_t tCloseRangeAttackAnimatorHash = engine::Animator::StringToHash(tCloseRangeAttackAnimatorName);
  int32_t bCloseRangeAttackLoopAnimatorHash =
      engine::Animator::StringToHash(bCloseRangeAttackLoopAnimatorName);
  int32_t tDeadAnimatorHash = engine::Animator::StringToHash(tDeadAnimatorName);
  glm::quat newRotation{1, 0, 0, 0};
  bool _playerIsSneaking = false;
  bool _visible = false;
  bool shouldReturnToStart = true;
  // Counted in the player's HuntingEnemiesCount; change it only through SetHunting.
  bool isHunting = false;

 protected:
  // The hunting step's choice for a creature that neither hunts nor notices the player (out of
  // range, or he sneaks outside its view): walk home. True when the frame's decision ends there.
  virtual bool UnawareStep();
  bool AnimatorInIdleState() const;
  void FacePlayer();
  // After the player's death: stop hunting, end the attack, walk back home.
  void AfterPlayerDeath();
};
