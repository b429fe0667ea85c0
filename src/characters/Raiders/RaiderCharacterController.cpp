/*
 * Prepares the raider's two weapons and resolves damage in both directions: hits it takes and
 * blows it deals to buildings. OnBegin builds the wrecking tool on top of the survivor set-up.
 * From then on the movement controller decides which weapon shows, through ActivateWreckingWeapon
 * and DeactivateWreckingWeapon, while Hit reads that controller's list of touched buildings to
 * find its target.
 */
#include "characters/Raiders/RaiderCharacterController.h"

#include <cmath>

#include "building/manager/BuildingAssistant.h"
#include "building/objects/BuildingController.h"
#include "characters/EnemyAudioController.h"
#include "characters/Raiders/RaiderMovementController.h"
#include "characters/Survivors/SurvivorPartsHolder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "hud/FloatingTextController.h"
#include "player/IWeapon.h"

ENGINE_REGISTER(RaiderCharacterController);

namespace {

// Recurses through the children, so nested parts of the model change layer too.
void PutOnLayer(engine::GameObject& object, int32_t layer) {
  object.Layer(layer);
  for (engine::GameObject* child : object.Children()) PutOnLayer(*child, layer);
}

}  // namespace

void RaiderCharacterController::Describe(engine::TypeDescription& t) {
  SurvivorCharacterController::Describe(t);
  t.Field("WrekingWeaponPrefab", &RaiderCharacterController::WrekingWeaponPrefab);
  t.Names("WrekingWeaponPrefab", engine::ResourceKind::Template);
  t.Method("Hit", &RaiderCharacterController::Hit);
}

void RaiderCharacterController::OnBegin() {
  raiderMovementController = gameObject().GetComponent<RaiderMovementController>();
  SurvivorCharacterController::OnBegin();
  // Read after the survivor start, which is what sets up body and gear. Without a hand or an
  // existing template the raider simply has no tool, and the later null checks allow for that.
  engine::GameObject* hand = partsHolder ? partsHolder->WeaponEquipTransform.Get() : nullptr;
  engine::Templates& templates = engine().Templates();
  if (hand != nullptr && !WrekingWeaponPrefab.empty() && templates.Exists(WrekingWeaponPrefab)) {
    engine::GameObject* tool = templates.Instantiate(WrekingWeaponPrefab, hand->transform().Position(),
                                                     hand->transform().Rotation(), hand);
    if (tool != nullptr) {
      tool->transform().LocalRotation(glm::quat(1, 0, 0, 0));
      // Only the model and its blows stay.
      for (const auto& component : tool->AllComponents()) {
        if (dynamic_cast<IWeapon*>(component.get()) != nullptr) continue;
        engine::Remove(component.get());
      }
      PutOnLayer(*tool, 0);
      tool->SetActive(false);
      wreckingWeaponGO = tool;
    }
  }
  // Scales the range left by the survivor start, so it has to come after it; a range of 10 becomes
  // 6.
  currentWeaponRange *= kRangeFactor;
}

int32_t RaiderCharacterController::TakeDamage(int32_t damage, DamageType /*tDamage*/) {
  if (bloodEffect) bloodEffect->Play();
  // In the default rounding mode nearbyint sends halves to the even neighbour: 12.5 becomes 12 and
  // 13.5 becomes 14.
  const auto taken = static_cast<int32_t>(std::nearbyint(static_cast<float>(damage) * ArmorFactor(Armor)));
  Health(Health() - taken);
  if (enemyAudioController) enemyAudioController->PlayTakeDamage();
  // Tested after the subtraction: 20 taken from 60 leaves 40, which is raised to 90. The return
  // value is still 20, as the rescue is not deducted from it.
  if (Health() <= kRescueHealth) {
    Health(Health() + kRescueHealth);
    FloatingTextController::CreateFloatingText("+" + std::to_string(kRescueHealth), &transform());
  }
  FloatingTextController::CreateFloatingText("-" + std::to_string(taken), &transform());
  return taken;
}

void RaiderCharacterController::Hit() {
  RaiderMovementController* mover = raiderMovementController.Get();
  if (mover == nullptr) return;
  // Pruning first means front() below is a building that still exists and has durability left.
  mover->PruneBuildings();
  if (mover->CollidedDestructableObjects.empty()) return;
  BuildingController& building = *mover->CollidedDestructableObjects.front();
  const std::shared_ptr<BuildingItem> item = building.buildingItem;
  if (!item || item->durability <= 0) return;
  BuildingAssistant::BringDamageBuilding(item, kWreckingDamage);
  // A building wrecked by this blow leaves the list at once, so the next one touched moves to the
  // front.
  if (item->durability <= 0) mover->PruneBuildings();
}

void RaiderCharacterController::ActivateWreckingWeapon() {
  if (weaponGO) weaponGO->SetActive(false);
  if (wreckingWeaponGO) wreckingWeaponGO->SetActive(true);
}

void RaiderCharacterController::DeactivateWreckingWeapon() {
  if (wreckingWeaponGO) wreckingWeaponGO->SetActive(false);
  if (weaponGO) weaponGO->SetActive(true);
}
