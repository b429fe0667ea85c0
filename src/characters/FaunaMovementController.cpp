/*
 * Moves an animal between standing, fleeing and dead. RunAway picks a point away from the player,
 * enters Moving and connects StopMoving to the arrival signal, which brings the animal back to
 * Idle. ChangeState applies what each state means for agent, obstacle and animator.
 */
#include "characters/FaunaMovementController.h"

#include "characters/BaseCharacterController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "player/ResourceController.h"

ENGINE_REGISTER(FaunaMovementController);

void FaunaMovementController::Describe(engine::TypeDescription& t) {
  BaseMovementController::Describe(t);
  t.Method("Patrol", &FaunaMovementController::Patrol);
}

void FaunaMovementController::OnBegin() {
  Stop();
  if (animator) animator->SetBool(bMovingAnimatorHash, false);
}

// Can be called again in mid-flight: State stays Moving and the base controller gets a new target,
// measured from where the animal is now.
void FaunaMovementController::RunAway() {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player != nullptr && platform::Installed()) {
    const glm::vec3 position = transform().Position();
    const glm::vec3 away = engine::math::Normalize(position - player->transform().Position());
    const float distance = platform::Current().Random().Range(kFleeMin, kFleeMax);
    // With the player at x 0, the animal at x 2 and a drawn distance of 10, the target is x 12.
    const glm::vec3 target = position + away * distance;
    if (auto* service = engine().FindModule<engine::NavigationService>()) {
      // The target may lie off the walkable surface, so the nearest point within kSnapDistance is
      // taken. If there is none, the animal does not set off.
      if (auto found =
              service->navigation().SamplePosition(target, kSnapDistance, engine::NavAreas::kWalkable)) {
        // Enables the agent, so it has to precede the MoveTo that needs it.
        ChangeState(CharacterState::Moving);
        BaseMovementController::MoveTo(found->position, 0.5f);
      }
    }
  }
  OnDestinationReached.Connect(*this, [this] { StopMoving(); });
}

void FaunaMovementController::StopMoving() {
  // RunAway connects anew on each flight; clearing here keeps handlers from piling up from one
  // flight to the next.
  OnDestinationReached.DisconnectAll();
  ChangeState(CharacterState::Idle);
}

void FaunaMovementController::ChangeState(CharacterState newState) {
  // Repeated states are ignored, so the Dead trigger fires once.
  if (newState == State) return;
  State = newState;
  switch (newState) {
    case CharacterState::Idle:
      // Idle touches neither agent nor obstacle: after the first flight the agent stays enabled
      // and the obstacle off.
      Stop();
      if (animator) animator->SetBool(bMovingAnimatorHash, false);
      break;
    case CharacterState::Moving:
      if (navObstacle) navObstacle->Enabled(false);
      if (navAgent) navAgent->Enabled(true);
      if (animator) animator->SetBool(bMovingAnimatorHash, true);
      break;
    case CharacterState::Attacking:
      Stop();
      StopRemainingDistance();
      if (animator) animator->SetBool(bMovingAnimatorHash, false);
      break;
    case CharacterState::Dead:
      Stop();
      StopRemainingDistance();
      if (animator) animator->SetBool(bMovingAnimatorHash, false);
      CloseRangeAttack(false);
      if (navObstacle) navObstacle->Enabled(false);
      if (auto* character = gameObject().GetComponent<BaseCharacterController>()) {
        if (ResourceController* marker = character->GetResourceController()) marker->Marked(false);
      }
      if (animator) animator->SetTrigger(tDeadAnimatorHash);
      break;
    default: break;
  }
}

void FaunaMovementController::LongRangeAttack() {
  if (animator) animator->SetTrigger(tLongRangeAttackAnimatorHash);
}

void FaunaMovementController::CloseRangeAttack(bool value) {
  if (!animator) return;
  // The trigger starts the attack only while the loop flag is off, so the flag is written after
  // this test.
  if (value && !animator->GetBool(bCloseRangeAttackLoopAnimatorHash))
    animator->SetTrigger(tCloseRangeAttackAnimatorHash);
  animator->SetBool(bCloseRangeAttackLoopAnimatorHash, value);
}
