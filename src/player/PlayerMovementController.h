#pragma once
// The player's movement controller: the joystick turned into moves relative to the camera, the
// player's movement states, sneaking, walks to targets for the controller, turning towards what
// it attacks or uses, and the swing animations: each weapon type pair has its set of swing
// triggers and every swing plays a random one of them.
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "characters/BaseMovementController.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "locations/InteractionType.h"

class BaseCharacterController;

class PlayerMovementController : public BaseMovementController {
 public:
  // A weapon type pair: it selects the attack animations (also for the survivors' weapons).
  struct DoubleIntType {
    int32_t FirstType = 0;
    int32_t SecondType = 0;
    friend bool operator==(const DoubleIntType&, const DoubleIntType&) = default;
    friend auto operator<=>(const DoubleIntType&, const DoubleIntType&) = default;
  };

  static constexpr std::string_view Hint_Joystic = "Hint_Joystic";
  // The stick counts beyond this on either axis.
  static constexpr float kDeadZone = 0.05f;
  // The swing triggers; of these only Attack1Trigger to Attack9Trigger are played.
  static const std::vector<int32_t>& AttackTriggerHashes();
  inline static const int32_t tAttackKick1AnimatorHash = engine::Animator::StringToHash("AttackKick1Trigger");
  inline static const int32_t tAttackKick2AnimatorHash = engine::Animator::StringToHash("AttackKick2Trigger");

  static void Describe(engine::TypeDescription& t);
  // The current player's mover, or null.
  static PlayerMovementController* Instance();

  PlayerMovementController();

  void OnCreate() override;
  void OnFrame() override;

  bool IsDead() const { return State == CharacterState::Dead; }
  void IsDead(bool dead) { ChangeState(dead ? CharacterState::Dead : CharacterState::Idle); }
  void Sneak();
  void UpdateSpeed();
  // At full walking speed.
  bool MoveTo(const glm::vec3& moveToPosition, float stoppingDistance) override;
  void ChangeState(CharacterState newState) override;
  void SetWeapon(int32_t firstType, int32_t secondType, bool force);
  void Attack(engine::GameObject* target, bool ignoreState);
  void Interact(engine::GameObject* target, int32_t interactionAnimationHash, bool shouldLock,
                engine::GameObject* lookAt);
  void Interact(const glm::vec3& interactionPoint, InteractionType interaction);

  // Animation events.
  void AttackCompleted();
  void Aimed() { aimed = true; }
  void Unaimed() { aimed = false; }
  void Hit() {}
  void Shoot() {}
  void AutoControls() {}

  bool bHint_Joystic_done = false;
  float SneakingSpeed = 0.5f;
  float currentAnimatorSpeed = 1;
  DoubleIntType currentWeaponType{-1, 0};
  bool isSneaking = false;
  // Swing triggers per weapon type pair, in the order a swing is drawn from.
  std::map<DoubleIntType, std::vector<int32_t>> AvailableAttackAnimations;
  float navAgentVelocity = 0;
  bool isInteractionEnded = false;
  glm::quat attackTargetRotation{1, 0, 0, 0};
  glm::quat interactTargetRotation{1, 0, 0, 0};
  engine::Ref<engine::GameObject> lookAtTargerGO;
  engine::Ref<BaseMovementController> lookAtTargerMC;
  engine::Ref<BaseCharacterController> lookAtTargerCC;
  float angle = 0;
  glm::vec3 forward{0};
  float animatorZVelocity = 0;
  float tmpVelocity = 0;
  float tmpVelocity2 = 0;
  float targetVelocity = 0;
  bool shouldInstaSwitch = true;
  engine::Ref<engine::GameObject> interactionTarget;
  engine::Ref<engine::GameObject> interactionLookAt;
  bool hitPerformed = false;
  std::vector<int32_t> attackVariations;
  engine::Ref<engine::GameObject> attackTarget;
  bool aimed = false;
  bool tmpAttackFlag = false;

  int32_t bSneakingAnimatorHash = engine::Animator::StringToHash("Sneaking");
  int32_t tPickupAnimatorHash = engine::Animator::StringToHash("PickupTrigger");
  int32_t tActivateAnimatorHash = engine::Animator::StringToHash("ActivateTrigger");
  int32_t tDeathAnimatorHash = engine::Animator::StringToHash("DeathTrigger");
  int32_t bRotateLeftAnimatorHash = engine::Animator::StringToHash("RotateLeft");
  int32_t bRotateRightAnimatorHash = engine::Animator::StringToHash("RotateRight");

 private:
  void JoystickStep();
  // A random trigger of the current pair's set; Attack1Trigger for a pair without one.
  int32_t DrawSwing();
  void SetAgentSpeed(float speed);
  float MovingAgentSpeed() const;
  void BreakInteraction();
  void UnlockInteractionTarget();
};
