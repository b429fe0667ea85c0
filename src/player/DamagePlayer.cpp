/*
 * Passes the damage field to the current player's TakeDamage with DamageType::None, and does
 * nothing when there is no player instance.
 */
#include "player/DamagePlayer.h"

#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(DamagePlayer);

void DamagePlayer::Describe(engine::TypeDescription& t) {
  t.Field("damage", &DamagePlayer::damage);
  t.Method("TakeDamage", &DamagePlayer::TakeDamage);
}

void DamagePlayer::TakeDamage() {
  if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) {
    player->TakeDamage(damage, DamageType::None);
  }
}
