/*
 * Deals Damage once for each contact a Player-tagged object begins, with no timer and no memory of
 * earlier blows.
 */
#include "characters/Hazards/StakesDamage.h"

#include "engine/GameObject.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(StakesDamage);

void StakesDamage::Describe(engine::TypeDescription& t) { t.Field("Damage", &StakesDamage::Damage); }

void StakesDamage::OnContactEnter(const engine::Contact& contact) {
  if (contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  // The blow goes to the player's single instance, not to the object that touched; without an
  // instance nothing happens.
  if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
    ApplayDamage(*player);
}

void StakesDamage::ApplayDamage(PlayerMainCharacterController& player) {
  player.TakeDamage(Damage, DamageType::None);
}
