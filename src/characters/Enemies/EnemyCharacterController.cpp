/*
 * Handles damage in both directions between an enemy and the player. Incoming damage goes through
 * TakeArmouredDamage, which lowers health, feeds the count for severed parts and calls Die once
 * health reaches zero. Death is read from the movement controller's State and not from a flag kept
 * here, so the guards in Die, TakeArmouredDamage and DealHit all rest on that component. Outgoing
 * hits meet in DealHit, which adds up the damage totals that are reported when either side dies.
 */
#include "characters/Enemies/EnemyCharacterController.h"

#include <cmath>

#include "analytics/DevToDevVorlane.h"
#include "characters/Dismemberment/DismemberEnemyController.h"
#include "characters/EnemyAudioController.h"
#include "characters/EnemyMovementController.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "hud/ExtendedSearch.h"
#include "hud/FloatingTextController.h"
#include "hud/Status.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/EquipmentName.h"
#include "inventory/items/InventoryItemBase.h"
#include "locations/FallingObject.h"
#include "platform/Services.h"
#include "platform/events/EventManager.h"
#include "player/PlayerMainCharacterController.h"
#include "player/ResourceController.h"
#include "quests/Quest.h"
#include "startup/state/GameManager.h"
#include "worldmap/MapMarker.h"

ENGINE_REGISTER(EnemyCharacterController);

namespace {

using State = BaseMovementController::CharacterState;

// The fallback serves two cases: platform services that are not installed, and a term without a
// translation.
std::string Translate(std::string_view term, std::string_view fallback) {
  if (!platform::Installed()) return std::string(fallback);
  return platform::Current().Localisation().Translate(term).value_or(std::string(fallback));
}

}  // namespace

void EnemyCharacterController::Describe(engine::TypeDescription& t) {
  BaseCharacterController::Describe(t);
  t.Field("HitDamage", &EnemyCharacterController::HitDamage);
  t.Field("HitAttackSpeed", &EnemyCharacterController::HitAttackSpeed);
  t.Field("Armor", &EnemyCharacterController::Armor);
  t.Field("LocalizationNameKey", &EnemyCharacterController::LocalizationNameKey);
  t.Field("Experience", &EnemyCharacterController::Experience);
  t.Field("LootContainer", &EnemyCharacterController::LootContainer);
  t.Method("Hit", &EnemyCharacterController::Hit);
  t.Method("HitD", &EnemyCharacterController::HitD);
}

void EnemyCharacterController::OnBegin() {
  BaseCharacterController::OnBegin();
  bloodPoint = ExtendedSearch::SearchHierarchyForBone(&gameObject(), kBloodPointName);
  if (bloodPoint && engine().Templates().Exists(kBloodTemplate)) {
    if (engine::GameObject* blood = engine().Templates().Instantiate(kBloodTemplate, bloodPoint.Get())) {
      blood->transform().LocalPosition(glm::vec3(0));
      bloodEffect = blood->GetComponent<engine::ParticleSystem>();
    }
  }
  // Each of these components may be missing; the code that uses them later tests the reference
  // first.
  movementController = gameObject().GetComponent<EnemyMovementController>();
  enemyAudioController = gameObject().GetComponent<EnemyAudioController>();
  dismemberEnemyController = gameObject().GetComponent<DismemberEnemyController>();
  // Takes the same pair of values, counted melee damage and starting health, that DismemberEnemy
  // later passes to DismemberParts.
  if (dismemberEnemyController) dismemberEnemyController->HideParts(TakenDamageFromHit, StartHealth);
  if (animator) animator->SetFloat("AttackSpeedMultiplayer", HitAttackSpeed);
  StartRoutine(CalculateDistanceToPlayer());
}

std::string EnemyCharacterController::Name() {
  return Translate("NPCs/" + LocalizationNameKey, LocalizationNameKey);
}

// Looks the component up on demand, so a caller that asks before OnBegin has filled the reference
// still gets it.
BaseMovementController* EnemyCharacterController::MovementController() {
  if (!movementController) movementController = gameObject().GetComponent<EnemyMovementController>();
  return movementController.Get();
}

bool EnemyCharacterController::IsDead() {
  BaseMovementController* mover = MovementController();
  return mover != nullptr && mover->State == State::Dead;
}

// With immortal false the floor is skipped, so the 0 passed for minHealth has no effect.
int32_t EnemyCharacterController::TakeDamage(int32_t clearDamage, DamageType tDamage) {
  return TakeArmouredDamage(clearDamage, tDamage, false, 0);
}

int32_t EnemyCharacterController::TakeArmouredDamage(int32_t clearDamage, DamageType tDamage, bool immortal,
                                                     int32_t minHealth) {
  if (IsDead()) return 0;
  if (bloodEffect) bloodEffect->Play();
  // Armour is a percentage, rounded to a whole point with halves going to the even number in the
  // default rounding mode. With Armor 25, a hit of 30 absorbs 7.5, rounded to 8, and deals 22; a
  // hit of 10 absorbs 2.5, rounded to 2, and deals 8.
  const auto absorbed = static_cast<int32_t>(
      std::nearbyint(static_cast<float>(clearDamage) * (static_cast<float>(Armor) / 100.0f)));
  const int32_t dealt = clearDamage - absorbed;
  Health(Health() - dealt);
  // Has to stand before the death check. With minHealth 50, a hit of 20 on health 60 leaves 40, so
  // health jumps back to StartHealth and, if that is positive, Die is not reached.
  if (immortal && Health() < minHealth) Health(StartHealth);
  // Comes before the death check so that the killing blow also counts towards severed parts.
  DismemberEnemy(tDamage, dealt);
  if (Health() <= 0) {
    Die();
  } else if (enemyAudioController) {
    enemyAudioController->PlayTakeDamage();
  }
  // Shows the damage left after armour, such as -22, for a killing blow too; a fully absorbed hit
  // shows 0.
  FloatingTextController::CreateFloatingText(std::to_string(-dealt), &transform());
  return dealt;
}

// TakeArmouredDamage passes the damage left after armour, so heavier armour also slows the loss of
// parts.
void EnemyCharacterController::DismemberEnemy(DamageType typeDamage, int32_t damage) {
  if (typeDamage != DamageType::Hit || !CanWeaponDismembering()) return;
  TakenDamageFromHit += damage;
  if (dismemberEnemyController) dismemberEnemyController->DismemberParts(TakenDamageFromHit, StartHealth);
}

bool EnemyCharacterController::CanWeaponDismembering() {
  // The weapon is looked up at each hit, so changing weapons in the middle of a fight takes effect
  // with the next blow.
  auto weapon = Velkin::Pallimor::InventoryManager::GetCurrentEquippableItem(EquipmentName::Weapon);
  if (!weapon) return false;
  return weapon->ID() != kSpearID && weapon->ID() != kBrassKnucklesID;
}

void EnemyCharacterController::Die() {
  // Without this guard a second call would grant the experience, the quest kill and the analytics
  // report again.
  if (IsDead()) return;
  // Health ends at 0 whether Die follows a hit or is called directly on a living enemy.
  Health(0);
  if (movementController) movementController->Die();
  // Searches by the enemy's former tag no longer match the body.
  gameObject().Tag("Untagged");
  if (ResourceController* marker = GetResourceController()) marker->SetOff();
  if (auto* mapMarker = gameObject().GetComponent<MapMarker>()) {
    mapMarker->hide();
    mapMarker->isActive = false;
  }
  if (LootContainer) LootContainer->SetActive(true);
  // Each singleton is tested by itself, so a missing one skips its own step and the rest of the
  // death still runs.
  if (GameManager* manager = GameManager::Instance()) manager->AddExperience(Experience);
  if (DevToDevVorlane* analytics = DevToDevVorlane::Instance()) {
    analytics->Fight(LocalizationNameKey, TotalDealtDamage, TotalDealtPassedDamage, "Victory");
  }
  if (Quest* quest = Quest::Instance()) quest->RaiderQuestKillFinish(LocalizationNameKey);
  if (enemyAudioController) enemyAudioController->PlayDie();
  if (auto* falling = gameObject().GetComponent<FallingObject>()) falling->Activate();
  if (Status* status = Status::Instance()) {
    status->AddZombyMessage(
        Translate("EventShowMessage/Message_GoToHell", "EventShowMessage/Message_GoToHell"));
  }
  // Raised at the end, so listeners find the loot, experience and quest kill already handled.
  OnDeathEvent();
  if (platform::Installed()) platform::Current().Events().TriggerEvent("EnemyDied");
}

void EnemyCharacterController::Hit() { DealHit(HitDamage); }

void EnemyCharacterController::HitD(int32_t Damage) { DealHit(Damage); }

void EnemyCharacterController::DealHit(int32_t damage) {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  BaseMovementController* playerMover = player->MovementController();
  // The test of the enemy's own state stops an animation event that fires after its death.
  if (playerMover == nullptr || playerMover->State == State::Dead || IsDead()) return;
  if (enemyAudioController) enemyAudioController->PlayAtack();
  // The first total counts damage attempted, the second what the player's TakeDamage returned. For
  // a hit of 20 that returns 15, they grow by 20 and 15.
  TotalDealtDamage += damage;
  TotalDealtPassedDamage += player->TakeDamage(damage, DamageType::None);
  // The player was alive at the check above, so Dead here means that this hit killed him, and the
  // defeat is reported for that hit alone.
  if (playerMover->State == State::Dead) {
    if (DevToDevVorlane* analytics = DevToDevVorlane::Instance()) {
      analytics->Fight(LocalizationNameKey, TotalDealtDamage, TotalDealtPassedDamage, "Defeat");
    }
  }
}
