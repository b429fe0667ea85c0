// Auto mode: the player fights the enemies that hunt it and otherwise gathers the nearest
// resources anywhere in the location, one routine step per frame, until nothing is left.
#include "engine/Engine.h"
#include "engine/math/Math.h"
#include "engine/render/Screen.h"
#include "hud/Status.h"
#include "locations/InteractionObject.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"

namespace {

using State = BaseMovementController::CharacterState;

void KeepScreenAwake(bool awake) {
  if (engine::Screen* screen = engine::Screen::Current())
    screen->SleepTimeout(awake ? engine::Screen::kNeverSleep : engine::Screen::kSystemSetting);
}

}  // namespace

void PlayerMainCharacterController::Auto() {
  PlayerMovementController* mover = movementController.Get();
  if (IsArriving() || mover == nullptr || mover->State != State::Idle || AutoFlag) {
    if (AutoFlag) {
      DisableAuto();
      StopMover();
      IsMovingToInteract = false;
      IsMovingToAttack = false;
    }
  } else {
    if (mover->isSneaking) mover->Sneak();
    if (interactionObject) interactionObject->BrakeInteraction();
    AutoFlag = true;
    if (autoRoutine) StopRoutine(autoRoutine);
    targetSearchRange = kAutoSearchRange;
    resourcesSearchRange = kAutoSearchRange;
    FindClosestTargets();
    // Before the routine: its first step runs at once and may already end the mode.
    KeepScreenAwake(true);
    autoRoutine = StartRoutine(AutoRoutine());
  }
  if (AutoHintShown && !AutoHintDone) {
    if (Status* hud = Status::Instance()) {
      hud->DisableAutoHint();
      AutoHintDone = true;
    }
  }
}

void PlayerMainCharacterController::DisableAuto() {
  AutoFlag = false;
  if (autoRoutine) StopRoutine(autoRoutine);
  autoRoutine = {};
  targetSearchRange = kTargetSearchRange;
  resourcesSearchRange = kResourcesSearchRange;
  AttackFlag = false;
  InteractionFlag = false;
  KeepScreenAwake(false);
}

bool PlayerMainCharacterController::ShouldFight() const {
  if (HuntingEnemiesCount() <= 0 || !enemyTarget || !enemyTargetCharacterController) return false;
  const float straight = engine::math::Distance(transform().Position(), enemyTarget->transform().Position());
  return (straight < kAutoFightRadius || straight < currentWeaponRange) &&
         enemyTargetCharacterController->DistanceToPlayer < kAutoFightPathLimit;
}

engine::Routine PlayerMainCharacterController::AutoRoutine() {
  while (AutoFlag) {
    FindClosestTargets();
    if (enemyTarget && interactionTarget) {
      if (ShouldFight()) {
        Attack(true, false);
      } else if (!attackPrepare) {
        Interact();
      }
    } else if (enemyTarget) {
      Attack(true, false);
    } else if (interactionTarget) {
      if (!attackPrepare) Interact();
    } else if (!InteractionFlag && !AttackFlag) {
      if (Status* hud = Status::Instance()) {
        std::string text = "EventShowMessage/Message_ThatIsForNow";
        if (platform::Installed()) text = platform::Current().Localisation().Translate(text).value_or(text);
        hud->AddMessage(text);
      }
      // Stops this routine too: nothing after this line runs.
      DisableAuto();
    }
    co_await engine::NextFrame{};
  }
  co_await engine::NextFrame{};
}

void PlayerMainCharacterController::OnRemove() {
  // A player that goes in auto mode must not leave the screen kept awake.
  if (AutoFlag) KeepScreenAwake(false);
}
