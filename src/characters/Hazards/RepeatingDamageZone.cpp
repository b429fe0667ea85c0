/*
 * Hurts the player at intervals through one coroutine per zone. Entry stops the old coroutine and
 * starts a new one, while exit and deactivation stop it through StopHarm. The handle harm_ is the
 * shared state that keeps two loops from hurting him at once.
 */
#include "characters/Hazards/RepeatingDamageZone.h"

#include "engine/GameObject.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"

void RepeatingDamageZone::Describe(engine::TypeDescription& t) {
  t.Field("Damage", &RepeatingDamageZone::Damage);
  t.Field("playerDead", &RepeatingDamageZone::playerDead);
  t.Method("ApplayDamage", &RepeatingDamageZone::ApplayDamage);
}

void RepeatingDamageZone::OnContactEnter(const engine::Contact& contact) {
  // A zone switched off (a resting pipe) harms nobody.
  if (!Enabled() || contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  playerDead = false;
  // A second entry (another collider of the player) must not leave the first routine running.
  StopHarm();
  harm_ = StartRoutine(Harm());
}

void RepeatingDamageZone::OnContactExit(const engine::Contact& contact) {
  if (contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  StopHarm();
}

void RepeatingDamageZone::OnDeactivate() { StopHarm(); }

void RepeatingDamageZone::StopHarm() {
  if (harm_.IsRunning()) StopRoutine(harm_);
  harm_ = {};
}

engine::Routine RepeatingDamageZone::Harm() {
  while (true) {
    PlayerMovementController* mover = PlayerMovementController::Instance();
    // Tested before each blow, so a player who died during the pause takes no more. A missing
    // mover ends the loop as a death does, with playerDead set.
    if (mover == nullptr || mover->IsDead()) {
      playerDead = true;
      co_return;
    }
    // The blow precedes the wait: a stay of 2.5 s costs three blows, at about 0, 1 and 2 s.
    ApplayDamage();
    co_await engine::WaitSeconds{kPeriod};
  }
}

void RepeatingDamageZone::ApplayDamage() {
  if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) {
    player->TakeDamage(Damage, DamageType::None);
  }
}
