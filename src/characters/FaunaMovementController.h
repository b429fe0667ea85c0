#pragma once
// The movement controller of animals: they stand until the player comes near or hits them, then
// flee 5 to 15 units away from the player and stand again where they arrive.
#include <cstdint>
#include <string_view>

#include "characters/BaseMovementController.h"
#include "engine/animation/Animator.h"

class FaunaMovementController : public BaseMovementController {
 public:
  static constexpr float kFleeMin = 5;
  static constexpr float kFleeMax = 15;
  // How far from the drawn flight target the surface may be.
  static constexpr float kSnapDistance = 2;
  static constexpr std::string_view tLongRangeAttackAnimatorName = "Attack1Trigger";
  static constexpr std::string_view tCloseRangeAttackAnimatorName = "Attack2Trigger";
  static constexpr std::string_view bCloseRangeAttackLoopAnimatorName = "Attack2Bool";
  static constexpr std::string_view tDeadAnimatorName = "Dead";

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;

  void RunAway();
  void StopMoving();
  void ChangeState(CharacterState newState) override;
  void Die() { ChangeState(CharacterState::Dead); }
  void LongRangeAttack();
  void CloseRangeAttack(bool value);
  void Patrol() {}

  int32_t tLongRangeAttackAnimatorHash = engine::Animator::StringToHash(tLongRangeAttackAnimatorName);
  int32_t tCloseRangeAttackAnimatorHash = engine::Animator::StringToHash(tCloseRangeAttackAnimatorName);
  int32_t bCloseRangeAttackLoopAnimatorHash =
      engine::Animator::StringToHash(bCloseRangeAttackLoopAnimatorName);
  int32_t tDeadAnimatorHash = engine::Animator::StringToHash(tDeadAnimatorName);
};
