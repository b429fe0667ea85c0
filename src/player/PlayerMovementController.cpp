/*
 * Turns stick input, attack requests and interactions into character states, navigation agent
 * speed and animator triggers. On each frame, unless the player is arriving, the stick step first
 * closes finished swings and interactions, then reads the axes; the base update follows, and last
 * comes the turn towards the current target. State changes go through ChangeState, which sets the
 * agent, the obstacle and the animator to match. The hitPerformed flag links the parts: attacks
 * and interactions set or clear it, and the stick step returns to Idle once it is set and the
 * controller's matching flag is clear.
 */
#include "player/PlayerMovementController.h"

#include <cmath>
#include <string>
#include <typeindex>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/Camera.h"
#include "hud/Status.h"
#include "locations/InteractionObject.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(PlayerMovementController);

namespace {

int32_t Hash(std::string_view name) { return engine::Animator::StringToHash(name); }

PlayerMainCharacterController* Controller() { return PlayerMainCharacterController::Instance(); }

}  // namespace

// Built once, on first use. Index 0 holds Attack1Trigger and index 13 holds Attack14Trigger, so an
// index is one less than the number in the name.
const std::vector<int32_t>& PlayerMovementController::AttackTriggerHashes() {
  static const std::vector<int32_t> hashes = [] {
    std::vector<int32_t> all;
    for (int i = 1; i <= 14; ++i) all.push_back(Hash("Attack" + std::to_string(i) + "Trigger"));
    return all;
  }();
  return hashes;
}

void PlayerMovementController::Describe(engine::TypeDescription& t) {
  BaseMovementController::Describe(t);
  t.Field("SneakingSpeed", &PlayerMovementController::SneakingSpeed);
  t.Field("currentAnimatorSpeed", &PlayerMovementController::currentAnimatorSpeed);
  t.Method("AttackCompleted", &PlayerMovementController::AttackCompleted);
  t.Method("Aimed", &PlayerMovementController::Aimed);
  t.Method("Unaimed", &PlayerMovementController::Unaimed);
  t.Method("Hit", &PlayerMovementController::Hit);
  t.Method("Shoot", &PlayerMovementController::Shoot);
  t.Method("AutoControls", &PlayerMovementController::AutoControls);
}

PlayerMovementController* PlayerMovementController::Instance() {
  engine::Engine* e = engine::Engine::Current();
  return e ? static_cast<PlayerMovementController*>(
                 e->InstanceOf(std::type_index(typeid(PlayerMovementController))))
           : nullptr;
}

// The pair {-1, 0}, which is also the starting weapon, gets the first nine swings. The listed
// pairs have just Attack1Trigger, and {7, 2} has index 2, Attack3Trigger. A pair with a single
// entry plays the same swing every time.
PlayerMovementController::PlayerMovementController() {
  const auto& swings = AttackTriggerHashes();
  AvailableAttackAnimations[{-1, 0}] = std::vector<int32_t>(swings.begin(), swings.begin() + 9);
  for (DoubleIntType pair :
       {DoubleIntType{8, 0}, DoubleIntType{5, 9}, DoubleIntType{6, 0}, DoubleIntType{5, 3},
        DoubleIntType{7, 9}, DoubleIntType{7, 11}, DoubleIntType{7, 13}}) {
    AvailableAttackAnimations[pair] = {swings[0]};
  }
  AvailableAttackAnimations[{7, 2}] = {swings[2]};
}

void PlayerMovementController::OnCreate() {
  BaseMovementController::OnCreate();
  // The first player wins: a second mover goes with its object and does nothing more.
  if (PlayerMovementController* first = Instance(); first != nullptr && first != this) {
    // Returning before SetInstance keeps the first mover registered while this object is being
    // removed.
    engine::Remove(&gameObject());
    return;
  }
  engine().SetInstance(std::type_index(typeid(PlayerMovementController)), this);
  navAgentVelocity = MovingSpeed * MovingSpeedMultiplayer;
  bHint_Joystic_done = PlayerPrefsX::GetBool(Hint_Joystic);
  if (!bHint_Joystic_done) {
    if (Status* hud = Status::Instance()) hud->EnableJoysticHint();
  }
}

void PlayerMovementController::SetAgentSpeed(float speed) {
  if (navAgent) navAgent->speed = speed;
}

// The eased speed factor times the walking or sneaking speed, scaled by how far the stick is
// pushed but by no less than 0.3. With tmpVelocity 1, navAgentVelocity 4 and animatorZVelocity
// 0.2, the result is 1 * 4 * 0.3 = 1.2.
float PlayerMovementController::MovingAgentSpeed() const {
  return tmpVelocity * navAgentVelocity * engine::math::Clamp(animatorZVelocity, 0.3f, 1.0f);
}

void PlayerMovementController::BreakInteraction() {
  PlayerMainCharacterController* controller = Controller();
  if (controller != nullptr && controller->interactionObject)
    controller->interactionObject->BrakeInteraction();
}

void PlayerMovementController::UnlockInteractionTarget() {
  if (PlayerMainCharacterController* controller = Controller()) controller->LockInteractionTarget = false;
}

void PlayerMovementController::OnFrame() {
  if (!PlayerMainCharacterController::IsArriving()) JoystickStep();
  BaseMovementController::OnFrame();
  const float dt = engine().Time().DeltaTime();
  const glm::vec3 position = transform().Position();
  if (State == CharacterState::Attacking) {
    if (lookAtTargerGO && lookAtTargerMC && lookAtTargerMC->State != CharacterState::Dead) {
      const glm::vec3 look = lookAtTargerGO->transform().Position() - position;
      // A direction of almost zero length gives no rotation to look along, so the player keeps its
      // facing when it stands on the target.
      if (engine::math::SqrMagnitude(look) >= 1e-12f) {
        attackTargetRotation = engine::math::LookRotation(look);
        transform().Rotation(
            engine::math::Slerp(transform().Rotation(), attackTargetRotation, dt * TurnSpeed * 0.5f));
      }
    }
  } else if (State == CharacterState::Interacting && interactionTarget) {
    // The separate look-at object, if given, takes precedence over the interaction target. Its
    // height is replaced by the player's own, so the body turns without tilting. The turn factor
    // is four times that of an attack: with TurnSpeed 10 and a frame of 0.02 s it is 0.4 against
    // 0.1.
    glm::vec3 point = interactionLookAt ? interactionLookAt->transform().Position()
                                        : interactionTarget->transform().Position();
    point.y = position.y;
    if (!engine::math::Equal(point, position)) {
      interactTargetRotation = engine::math::LookRotation(point - position);
      transform().Rotation(
          engine::math::Slerp(transform().Rotation(), interactTargetRotation, dt * TurnSpeed * 2));
    }
  }
}

void PlayerMovementController::JoystickStep() {
  PlayerMainCharacterController* controller = Controller();
  // Finished actions are closed before the axes are read, so a held stick can start moving in this
  // same frame instead of being stopped by the state check below. Without a controller
  // hitPerformed alone decides.
  if (State == CharacterState::Interacting && hitPerformed && !(controller && controller->InteractionFlag)) {
    // Must be set before ChangeState, because the Idle case reads it to decide on the weapon
    // switch animation and then clears it.
    isInteractionEnded = true;
    ChangeState(CharacterState::Idle);
    hitPerformed = false;
  }
  if (State == CharacterState::Attacking && hitPerformed && !(controller && controller->AttackFlag)) {
    ChangeState(CharacterState::Idle);
    hitPerformed = false;
  }
  auto& input = engine().Module<engine::Input>();
  const float vertical = input.GetAxis("Vertical");
  const float horizontal = input.GetAxis("Horizontal");
  if (!(std::fabs(vertical) > kDeadZone || std::fabs(horizontal) > kDeadZone)) {
    // While Moving, the value is left alone, since a walk started by MoveTo also uses it with the
    // stick at rest.
    if (State != CharacterState::Moving) animatorZVelocity = 0;
    movementVector(engine::math::kZero);
    return;
  }
  if (!bHint_Joystic_done) {
    bHint_Joystic_done = true;
    if (Status* hud = Status::Instance()) hud->DisableJoysticHint();
  }
  if (controller != nullptr) {
    // Stick input takes control back from automatic play and from walks to a target. This comes
    // before the state check, so it also applies in the middle of a swing.
    if (controller->AutoFlag) controller->DisableAuto();
    if (controller->IsMovingToAttack) controller->StopMovingToEnemy();
    if (controller->IsMovingToInteract) controller->StopMovingToInteractable();
  }
  // The stick never breaks swings, strokes or death.
  if (State != CharacterState::Idle && State != CharacterState::Moving) return;
  if (navAgent) navAgent->obstacleAvoidanceType = engine::ObstacleAvoidance::LowQuality;
  // Without a main camera the stick works along the world axes.
  const engine::Camera* camera = engine::Camera::Main();
  const glm::vec3 right = camera ? camera->transform().Right() : engine::math::kRight;
  // Derived from the camera's right vector rather than its view direction, so a camera looking
  // down does not push the movement into the ground. A right of (1, 0, 0) gives a forward of (0,
  // 0, 1).
  forward = engine::math::AngleAxis(-90, engine::math::kUp) * right;
  movementVector(forward * vertical + right * horizontal);
  // Both axes are added up: 0.7 and 0.7 give 1 after clamping, and a light push of 0.06 gives 0.2.
  animatorZVelocity = engine::math::Clamp(std::fabs(vertical) + std::fabs(horizontal), 0.2f, 1.0f);
  // Eases the speed factor instead of jumping: from 0 towards a target of 1, a frame of 0.02 s
  // adds 0.04. ChangeState sets targetVelocity further down, so the first moving frame still eases
  // towards the previous state's value.
  tmpVelocity = engine::math::Lerp(tmpVelocity, targetVelocity, 2 * engine().Time().DeltaTime());
  ChangeState(CharacterState::Moving);
  if (animator) animator->SetFloat(fVelocityZAnimatorHash, animatorZVelocity);
  // ChangeState does nothing while already Moving, so the agent's speed has to be refreshed here
  // on each stick frame.
  SetAgentSpeed(MovingAgentSpeed());
}

void PlayerMovementController::ChangeState(CharacterState newState) {
  // Entry effects run once per change; asking for the current state again restarts nothing.
  if (newState == State) return;
  State = newState;
  switch (newState) {
    case CharacterState::Idle:
      // Undoes the disabling done by Arriving.
      if (navAgent) navAgent->Enabled(true);
      targetVelocity = 0;
      if (animator) {
        animator->SetBool(bMovingAnimatorHash, false);
        animator->SetBool(bIsDeadAnimatorHash, false);
      }
      SetAgentSpeed(0);
      // Only an interaction closed by the stick step gets here with the flag set. An unlocked
      // interaction clears shouldInstaSwitch, which skips the switch animation once and is then
      // restored for the next one.
      if (isInteractionEnded) {
        if (shouldInstaSwitch) {
          if (animator) animator->SetTrigger(tWeaponSwitchAnimatorHash);
        } else {
          shouldInstaSwitch = true;
        }
      }
      isInteractionEnded = false;
      break;
    case CharacterState::Moving:
      if (navObstacle) navObstacle->Enabled(false);
      BreakInteraction();
      targetVelocity = currentAnimatorSpeed;
      if (animator) {
        animator->SetBool(bMovingAnimatorHash, true);
        animator->SetFloat(fVelocityZAnimatorHash, animatorZVelocity);
      }
      SetAgentSpeed(MovingAgentSpeed());
      UnlockInteractionTarget();
      break;
    case CharacterState::Sneaking: break;
    // Unlike Moving and Attacking, this case neither breaks the interaction nor unlocks its
    // target, since both belong to the action just starting.
    case CharacterState::Interacting:
      if (navObstacle) navObstacle->Enabled(true);
      movementVector(engine::math::kZero);
      targetVelocity = 0;
      SetAgentSpeed(0);
      if (animator) animator->SetBool(bMovingAnimatorHash, false);
      break;
    case CharacterState::Attacking:
      if (navObstacle) navObstacle->Enabled(true);
      BreakInteraction();
      movementVector(engine::math::kZero);
      targetVelocity = 0;
      SetAgentSpeed(0);
      if (animator) animator->SetBool(bMovingAnimatorHash, false);
      UnlockInteractionTarget();
      break;
    case CharacterState::Arriving:
      if (navAgent) navAgent->Enabled(false);
      break;
    case CharacterState::Dead: {
      if (navObstacle) navObstacle->Enabled(false);
      movementVector(engine::math::kZero);
      targetVelocity = 0;
      SetAgentSpeed(0);
      if (animator) {
        animator->SetBool(bMovingAnimatorHash, false);
        // Clears swings that were requested but not yet played, so none starts after death. A pair
        // without a set can only have Attack1Trigger pending, as DrawSwing falls back to it.
        auto set = AvailableAttackAnimations.find(currentWeaponType);
        if (set == AvailableAttackAnimations.end()) {
          animator->ResetTrigger(AttackTriggerHashes()[0]);
        } else {
          for (int32_t trigger : set->second) animator->ResetTrigger(trigger);
        }
      }
      UnlockInteractionTarget();
      break;
    }
  }
}

// Both factors are set to 1 before the base call, so a change to Moving during it already computes
// the full navAgentVelocity, without the easing used for the stick.
bool PlayerMovementController::MoveTo(const glm::vec3& position, float stopping) {
  animatorZVelocity = 1;
  tmpVelocity = 1;
  return BaseMovementController::MoveTo(position, stopping);
}

// Sneaking is a flag beside the state, not a state change. UpdateSpeed must run first, because the
// agent is then given the new navAgentVelocity.
void PlayerMovementController::Sneak() {
  isSneaking = !isSneaking;
  UpdateSpeed();
  SetAgentSpeed(navAgentVelocity);
  BreakInteraction();
  if (animator) animator->SetBool(bSneakingAnimatorHash, isSneaking);
}

void PlayerMovementController::UpdateSpeed() {
  navAgentVelocity = (isSneaking ? SneakingSpeed : MovingSpeed) * MovingSpeedMultiplayer;
}

void PlayerMovementController::SetWeapon(int32_t firstType, int32_t secondType, bool force) {
  // Stored first, because the Attack call at the end draws its swing from the new pair's set.
  currentWeaponType = {firstType, secondType};
  if (animator) {
    animator->SetInteger(iWeaponAnimatorHash, firstType);
    animator->SetInteger(iWeaponRightAnimatorHash, secondType);
  }
  // The switch animation plays only when forced and not arriving; otherwise a switch still pending
  // is cancelled.
  if (!(force && !PlayerMainCharacterController::IsArriving())) {
    if (animator) animator->ResetTrigger(tWeaponSwitchAnimatorHash);
    return;
  }
  if (animator) animator->SetTrigger(tWeaponSwitchAnimatorHash);
  PlayerMainCharacterController* controller = Controller();
  // An ongoing attack restarts with the new weapon. Attack would return at once in the Attacking
  // state, hence ignoreState is true.
  if (controller != nullptr && controller->AttackFlag) Attack(controller->enemyTarget.Get(), true);
}

int32_t PlayerMovementController::DrawSwing() {
  auto set = AvailableAttackAnimations.find(currentWeaponType);
  if (set == AvailableAttackAnimations.end() || set->second.empty()) {
    attackVariations.clear();
    return AttackTriggerHashes()[0];
  }
  attackVariations = set->second;
  const auto count = static_cast<int32_t>(attackVariations.size());
  int32_t index = platform::Installed() ? platform::Current().Random().Range(0, count) : 0;
  // Keeps the index inside the set whatever the random source returns.
  if (index < 0 || index >= count) index = 0;
  return attackVariations[static_cast<size_t>(index)];
}

void PlayerMovementController::Attack(engine::GameObject* target, bool ignoreState) {
  if (!ignoreState && State == CharacterState::Attacking) return;
  lookAtTargerGO = target;
  if (target != nullptr) lookAtTargerMC = target->GetComponent<BaseMovementController>();
  attackTarget = target;
  ChangeState(CharacterState::Attacking);
  // Cleared so that a leftover value cannot make the stick step end this swing before it
  // completes.
  hitPerformed = false;
  PlayerMainCharacterController* controller = Controller();
  if (animator) {
    if (controller != nullptr) animator->SetBool(controller->bAttackingAnimatorHash, true);
    animator->SetTrigger(DrawSwing());
  }
}

// Runs at the end of a swing and decides whether to stop, approach again or chain. An event
// arriving after an interaction or death has begun is ignored.
void PlayerMovementController::AttackCompleted() {
  if (State == CharacterState::Interacting || State == CharacterState::Dead) return;
  PlayerMainCharacterController* controller = Controller();
  if (controller == nullptr) return;
  engine::GameObject* target = controller->enemyTarget.Get();
  const float range = controller->currentWeaponRange;
  // No target counts as distance 0, so a manual attack without one is not treated as out of range.
  const float distance =
      target ? engine::math::Distance(transform().Position(), target->transform().Position()) : 0.0f;
  lookAtTargerGO = target;
  // A target out of range leaves this null, which stops OnFrame from turning towards it.
  lookAtTargerMC =
      target != nullptr && distance <= range ? target->GetComponent<BaseMovementController>() : nullptr;
  auto attacking = [&](bool on) {
    if (animator) animator->SetBool(controller->bAttackingAnimatorHash, on);
  };
  if (!controller->AttackFlag) {
    hitPerformed = true;
    attacking(false);
    return;
  }
  // At exactly the range the two modes differ: with range 2 and distance 2, a manual attack goes
  // back through the controller, while an automatic one keeps swinging.
  if (!controller->AutoFlag && target != nullptr && distance >= range) {
    tmpAttackFlag = controller->AttackFlag;
    attacking(false);
    ChangeState(CharacterState::Idle);
    controller->Attack(tmpAttackFlag, true);
    return;
  }
  if (controller->AutoFlag) {
    auto* mover = target ? target->GetComponent<BaseMovementController>() : nullptr;
    if (target == nullptr || (mover && mover->State == CharacterState::Dead) || distance > range) {
      // Clearing the flag also skips the chained swing below, and together with hitPerformed lets
      // the stick step return to Idle.
      controller->AttackFlag = false;
      hitPerformed = true;
      attacking(false);
    }
  }
  // The next swing of the chain; weapons of first type 8 never chain by trigger.
  if (controller->AttackFlag && currentWeaponType.FirstType != 8 &&
      AvailableAttackAnimations.contains(currentWeaponType) && animator) {
    animator->SetTrigger(DrawSwing());
  }
}

void PlayerMovementController::Interact(engine::GameObject* target, int32_t interactionAnimationHash,
                                        bool shouldLock, engine::GameObject* lookAt) {
  if (State == CharacterState::Interacting) return;
  ChangeState(CharacterState::Interacting);
  if (shouldLock) {
    // Keeps the stick step from ending the interaction until hitPerformed is set.
    hitPerformed = false;
  } else {
    // Back to Idle once the flag is clear, without the weapon switch animation.
    hitPerformed = true;
    shouldInstaSwitch = false;
  }
  if (target == nullptr) return;
  interactionTarget = target;
  interactionLookAt = lookAt;
  glm::vec3 point = target->transform().Position();
  const glm::vec3 position = transform().Position();
  // Snaps to face the target, but not when it is within 0.1, where the direction means little. The
  // second check covers a target straight above or below.
  if (engine::math::Distance(position, point) > 0.1f) {
    point.y = position.y;
    if (!engine::math::Equal(point, position))
      transform().Rotation(engine::math::LookRotation(point - position));
  }
  if (animator)
    animator->SetTrigger(interactionAnimationHash != 0 ? interactionAnimationHash : AttackTriggerHashes()[0]);
}

// Only turns at once and fires a trigger; the state stays as it is. Interaction types other than
// the two below just turn the player.
void PlayerMovementController::Interact(const glm::vec3& interactionPoint, InteractionType interaction) {
  const glm::vec3 position = transform().Position();
  glm::vec3 point = interactionPoint;
  point.y = position.y;
  if (!engine::math::Equal(point, position))
    transform().Rotation(engine::math::LookRotation(point - position));
  if (!animator) return;
  if (interaction == InteractionType::Interacting) animator->SetTrigger(tActivateAnimatorHash);
  else if (interaction == InteractionType::PickUp) animator->SetTrigger(tPickupAnimatorHash);
}
