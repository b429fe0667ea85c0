/*
 * Gives an animal its health, flight and death. OnFrame and TakeDamage set off RunAway on the
 * movement controller, whose State also serves as the record of life and death: IsDead reads it,
 * and Die sets it through the controller. Die then hands over the loot and reports the kill to the
 * quest.
 */
#include "characters/FaunaCharacterController.h"

#include "characters/FaunaMovementController.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "hud/FloatingTextController.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "player/ResourceController.h"
#include "quests/Quest.h"
#include "worldmap/MapMarker.h"

ENGINE_REGISTER(FaunaCharacterController);

void FaunaCharacterController::Describe(engine::TypeDescription& t) {
  BaseCharacterController::Describe(t);
  t.Field("LootContainer", &FaunaCharacterController::LootContainer);
  t.Field("LocalizationNameKey", &FaunaCharacterController::LocalizationNameKey);
}

void FaunaCharacterController::OnBegin() {
  BaseCharacterController::OnBegin();
  movementController = gameObject().GetComponent<FaunaMovementController>();
  StartRoutine(CalculateDistanceToPlayer());
}

// A key of "Wolf" is looked up as "NPCs/Wolf"; without services or a translation the bare key is
// shown.
std::string FaunaCharacterController::Name() {
  if (!platform::Installed()) return LocalizationNameKey;
  return platform::Current()
      .Localisation()
      .Translate("NPCs/" + LocalizationNameKey)
      .value_or(LocalizationNameKey);
}

// Looks the controller up on demand, so IsDead also works before OnBegin has run.
BaseMovementController* FaunaCharacterController::MovementController() {
  if (!movementController) movementController = gameObject().GetComponent<FaunaMovementController>();
  return movementController.Get();
}

bool FaunaCharacterController::IsDead() {
  BaseMovementController* mover = MovementController();
  return mover != nullptr && mover->State == BaseMovementController::CharacterState::Dead;
}

void FaunaCharacterController::OnFrame() {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr || !movementController) return;
  PlayerMovementController* playerMover = PlayerMovementController::Instance();
  if (playerMover != nullptr && playerMover->isSneaking) return;
  // Only a standing animal is startled; one already in flight keeps its target instead of drawing
  // a new one each frame.
  if (engine::math::Distance(transform().Position(), player->transform().Position()) < kFleeDistance &&
      movementController->State == BaseMovementController::CharacterState::Idle) {
    movementController->RunAway();
  }
}

int32_t FaunaCharacterController::TakeDamage(int32_t damage, DamageType /*tDamage*/) {
  if (IsDead()) return 0;
  Health(Health() - damage);
  // Flight comes before the death check: RunAway can set Moving, which would overwrite Dead if the
  // order were reversed.
  if (movementController) movementController->RunAway();
  if (Health() <= 0) Die();
  FloatingTextController::CreateFloatingText(std::to_string(-damage), &transform());
  // The full damage is returned even when it exceeds what was left: with health 5 a hit of 8
  // returns 8 and shows -8.
  return damage;
}

void FaunaCharacterController::Die() {
  // Stops a second call from reporting the kill twice. The check also fills movementController,
  // which is used just below.
  if (IsDead()) return;
  Health(0);
  if (movementController) movementController->Die();
  gameObject().Tag("Untagged");
  if (auto* mapMarker = gameObject().GetComponent<MapMarker>()) {
    mapMarker->isActive = false;
    mapMarker->hide();
  }
  if (ResourceController* marker = GetResourceController()) marker->SetOff();
  if (LootContainer) LootContainer->SetActive(true);
  // Passes the key, not the translated name, so the quest's match does not depend on the language.
  if (Quest* quest = Quest::Instance()) quest->RaiderQuestKillFinish(LocalizationNameKey);
}
