/*
 * Runs a beam that alternates between shown and hidden and kills a player who is inside while it
 * is shown. Two routines work side by side: Cycle plays the animator states, and KillWhenShown,
 * alive only during a contact, watches isShown. Each has a handle that is stopped before a new one
 * starts.
 */
#include "characters/Hazards/LazerController.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(LazerController);

void LazerController::Describe(engine::TypeDescription& t) {
  t.Field("isShown", &LazerController::isShown);
  t.Field("enemyDamage", &LazerController::enemyDamage);
  t.Field("IsWork", &LazerController::IsWork);
  t.Method("LazerShow", &LazerController::LazerShow);
  t.Method("LazerReset", &LazerController::LazerReset);
  t.Method("SetLazerShown", &LazerController::SetLazerShown);
  t.Method("SetLazerHidden", &LazerController::SetLazerHidden);
}

void LazerController::OnBegin() {
  begun_ = true;
  StopCycle();
  lazerCoroutine_ = StartRoutine(Cycle());
  playerDead = false;
}

void LazerController::Play(const char* state) {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(state);
}

engine::Routine LazerController::Cycle() {
  // IsWork is read only here, so clearing it in mid-cycle lets the current show and hide finish
  // first.
  while (IsWork) {
    Play(kShowState);
    co_await engine::WaitSeconds{kShown};
    Play(kHideState);
    co_await engine::WaitSeconds{kHidden};
  }
}

void LazerController::StopCycle() {
  if (lazerCoroutine_.IsRunning()) StopRoutine(lazerCoroutine_);
  lazerCoroutine_ = {};
}

void LazerController::StopKill() {
  if (lazerCoroutineDead_.IsRunning()) StopRoutine(lazerCoroutineDead_);
  lazerCoroutineDead_ = {};
}

void LazerController::OnContactEnter(const engine::Contact& contact) {
  // Has to be reset before the watch starts, or its loop would end at once after an earlier kill.
  playerDead = false;
  if (contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  // A second entry watches once, not twice.
  StopKill();
  lazerCoroutineDead_ = StartRoutine(KillWhenShown());
}

void LazerController::OnContactExit(const engine::Contact& contact) {
  if (contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  // Leaving before the beam shows ends the watch, so the player survives.
  StopKill();
}

engine::Routine LazerController::KillWhenShown() {
  while (!playerDead) {
    if (!isShown) {
      // Waits a frame at a time, so a player who entered while the beam was hidden dies as soon as
      // it shows.
      co_await engine::NextFrame{};
      continue;
    }
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->Die();
    // Ends the loop, which limits each entry to one Die call.
    playerDead = true;
  }
}

// With the cycle stopped, no hide follows; the beam keeps this state until LazerReset starts the
// cycle again.
void LazerController::LazerShow() {
  StopCycle();
  Play(kShowState);
}

void LazerController::LazerReset() {
  StopCycle();
  // Before its first frame the beam starts its one cycle itself; a beam being switched off has
  // none to run.
  if (begun_ && gameObject().ActiveInHierarchy()) lazerCoroutine_ = StartRoutine(Cycle());
}
