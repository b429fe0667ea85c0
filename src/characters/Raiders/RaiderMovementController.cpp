/*
 * Chooses each frame between shooting, wrecking and walking. OnFrame measures the distance to the
 * player and hands over to HauntPlayer, which tries the three in that order. Contact callbacks
 * maintain the list of touched buildings that the wrecking branch depends on, and PruneBuildings
 * clears it of entries that no longer count. The character controller on the same object supplies
 * the path and swaps the weapons, and its Hit takes the damage off the front building of the same
 * list.
 */
#include "characters/Raiders/RaiderMovementController.h"

#include <algorithm>

#include "building/file/BuildingItem.h"
#include "building/objects/BuildingController.h"
#include "characters/Raiders/RaiderCharacterController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "inventory/database/CraftingBlueprint.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(RaiderMovementController);

namespace {

using State = BaseMovementController::CharacterState;

constexpr const char* kDestructibleTag = "Destructible";
constexpr const char* kInteractingBool = "Interacting";
constexpr const char* kWreckingTrigger = "AxeWreckingTrigger";

// False as well when there is no player or the player has no mover, so a missing player does not
// count as dead.
bool PlayerIsDead() {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  BaseMovementController* mover = player != nullptr ? player->MovementController() : nullptr;
  return mover != nullptr && mover->State == State::Dead;
}

}  // namespace

void RaiderMovementController::Describe(engine::TypeDescription& t) {
  SurvivorMovementController::Describe(t);
  t.Method("PerformWreckingHit", &RaiderMovementController::PerformWreckingHit);
}

void RaiderMovementController::OnCreate() {
  SurvivorMovementController::OnCreate();
  raiderController = gameObject().GetComponent<RaiderCharacterController>();
}

void RaiderMovementController::OnBegin() {
  SurvivorMovementController::OnBegin();
  // Raiders come for the player from the start.
  HeroSpotted();
}

void RaiderMovementController::OnFrame() {
  // The survivor's frame step is replaced: only the base mover's step runs first.
  BaseMovementController::OnFrame();  // NOLINT(bugprone-parent-virtual-call)
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  if (PlayerIsDead()) {
    // A raider does not walk back.
    ChangeState(State::Idle);
    return;
  }
  // distanceToPlayer must be fresh before HauntPlayer, which uses it for both the reach and the
  // line of fire. A dead raider, or a player still arriving, stops the hunt for this frame.
  if (State == State::Dead || PlayerMainCharacterController::IsArriving()) return;
  distanceToPlayer = engine::math::Distance(transform().Position(), player->transform().Position());
  HauntPlayer();
}

void RaiderMovementController::FaceFlat(const glm::vec3& point) {
  const glm::vec3 position = transform().Position();
  const glm::vec3 look(point.x - position.x, 0, point.z - position.z);
  // With the point straight above or below, the flat vector is almost zero and gives no direction,
  // so the present rotation is kept.
  if (engine::math::SqrMagnitude(look) > 1e-12f) transform().Rotation(engine::math::LookRotation(look));
}

void RaiderMovementController::PruneBuildings() {
  std::erase_if(CollidedDestructableObjects, [](const engine::Ref<BuildingController>& building) {
    return !building || !building->buildingItem || building->buildingItem->durability <= 0;
  });
}

// Shooting wins over wrecking, and wrecking over walking. Each earlier case returns, so at most
// one of them acts in a frame.
void RaiderMovementController::HauntPlayer() {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player == nullptr) return;
  TurnAlongPath();
  if (distanceToPlayer <= Reach() && ClearShot(distanceToPlayer)) {
    FaceFlat(player->transform().Position());
    // During a running attack the raider keeps turning to the player but starts no second attack,
    // and the return keeps it from walking off.
    if (!attacking) PerformAttack();
    return;
  }
  // Must precede the emptiness test below, or a building already wrecked would hold the raider in
  // the wrecking branch instead of letting it walk on.
  PruneBuildings();
  const engine::NavPath* path = characterController ? characterController->PathToPlayer() : nullptr;
  // A partial path ends short of the player, which is when a touched building is worth wrecking.
  // With a complete path the raider walks on even while touching one.
  if (path != nullptr && path->status == engine::NavPathStatus::Partial &&
      !CollidedDestructableObjects.empty()) {
    if (!PlayerIsDead()) PerformWreckingHit();
    return;
  }
  MoveToPlayer(kChaseStopping);
}

// An agent that stopped at its stopping distance has arrived; it idles there.
bool RaiderMovementController::MoveToPlayer(float stopping) {
  if (State == State::Dead || attacking) return false;
  ChangeState(State::Moving);
  const engine::NavPath* path = characterController ? characterController->PathToPlayer() : nullptr;
  const bool usable =
      path != nullptr && !path->corners.empty() &&
      (path->status == engine::NavPathStatus::Complete || path->status == engine::NavPathStatus::Partial);
  // Distance is measured to the path's last corner, not to the player, so on a partial path the
  // raider idles at the path's end. The tolerance is added to the stopping distance because an
  // agent may halt slightly outside it. Returns true only when the path is followed.
  if (navAgent && navAgent->IsOnNavMesh() && usable &&
      engine::math::Distance(transform().Position(), path->corners.back()) >= stopping + kArrivalTolerance) {
    FollowPath(*path, path->corners.back(), stopping);
    return true;
  }
  if (!attacking) ChangeState(State::Idle);
  return false;
}

void RaiderMovementController::PerformAttack() {
  // Done before the survivor attack starts, so the gun is back in view if a wrecking blow had
  // hidden it.
  if (RaiderCharacterController* raider = raiderController.Get()) raider->DeactivateWreckingWeapon();
  SurvivorMovementController::PerformAttack();
}

void RaiderMovementController::PerformWreckingHit() {
  // HauntPlayer can ask for this on successive frames; without the check the animation trigger
  // would be set again during a blow. The damage is not dealt here but in Hit.
  if (State == State::Attacking) return;
  ChangeState(State::Attacking);
  if (RaiderCharacterController* raider = raiderController.Get()) raider->ActivateWreckingWeapon();
  if (animator) {
    animator->SetBool(kInteractingBool, true);
    animator->SetTrigger(kWreckingTrigger);
  }
  // Repeated although HauntPlayer has just pruned, since this method is also registered by name
  // and can be reached without that step. The front entry is dereferenced below.
  PruneBuildings();
  if (!CollidedDestructableObjects.empty())
    FaceFlat(CollidedDestructableObjects.front()->transform().Position());
}

BuildingController* RaiderMovementController::RuinableBuilding(const engine::Contact& contact) {
  // The tag is looked for on the touched object, but the BuildingController on its direct parent.
  // An untagged or parentless object yields null.
  if (contact.other == nullptr || !contact.other->CompareTag(kDestructibleTag)) return nullptr;
  engine::GameObject* parent = contact.other->Parent();
  return parent != nullptr ? parent->GetComponent<BuildingController>() : nullptr;
}

void RaiderMovementController::OnContactEnter(const engine::Contact& contact) {
  BuildingController* building = RuinableBuilding(contact);
  if (building == nullptr || !building->buildingItem) return;
  const auto blueprint = building->buildingItem->BuildingInventoryItem();
  if (!blueprint || !blueprint->isCanBeRuined) return;
  // A building touched again while listed keeps its one entry and its place, so the order stays
  // that of first touch.
  const bool known =
      std::any_of(CollidedDestructableObjects.begin(), CollidedDestructableObjects.end(),
                  [&](const engine::Ref<BuildingController>& kept) { return kept.Get() == building; });
  if (!known) CollidedDestructableObjects.emplace_back(building);
}

void RaiderMovementController::OnContactExit(const engine::Contact& contact) {
  BuildingController* building = RuinableBuilding(contact);
  if (building == nullptr) return;
  // Takes the chance to drop references whose building is gone, along with the one being left.
  std::erase_if(CollidedDestructableObjects,
                [&](const engine::Ref<BuildingController>& kept) { return !kept || kept.Get() == building; });
}
