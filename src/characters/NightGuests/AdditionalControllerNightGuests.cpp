/*
 * Steers one night visitor, frame by frame, between haunting the player and leaving for good.
 * OnBegin finds the NightGuestsControl above it and shares its door list; OnFrame then reads that
 * controller's morning flag and the player's state to choose the branch. While haunting,
 * UnawareStep sends an idle visitor to a door. While leaving, ReturnToDeath walks it to an exit
 * that is fixed on first use, and OnFrame removes the object once it is near.
 */
#include "characters/NightGuests/AdditionalControllerNightGuests.h"

#include "characters/BaseCharacterController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavigationService.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(AdditionalControllerNightGuests);

namespace {

using State = BaseMovementController::CharacterState;

BaseMovementController* PlayerMover() {
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  return player != nullptr ? player->MovementController() : nullptr;
}

}  // namespace

void AdditionalControllerNightGuests::Describe(engine::TypeDescription& t) {
  EnemyMovementController::Describe(t);
}

void AdditionalControllerNightGuests::OnBegin() {
  EnemyMovementController::OnBegin();
  // SpawnNightGuests puts the visitor under the controller's parent object for visitors, so the
  // controller is looked for two levels up.
  engine::GameObject* parent = gameObject().Parent();
  engine::GameObject* grandparent = parent != nullptr ? parent->Parent() : nullptr;
  ngScript = grandparent != nullptr ? grandparent->GetComponent<NightGuestsControl>() : nullptr;
  hero = engine::GameObject::FindWithTag("Player");
  if (!ngScript) {
    platform::Current().Log().Warning("AdditionalControllerNightGuests: " + gameObject().Name() +
                                      " stands under no visitor controller; it does nothing");
    return;
  }
  // The pointer is shared, not the contents copied, so doors follows later refills without being
  // assigned again.
  doors = ngScript->FindDoorInBuildings();
}

void AdditionalControllerNightGuests::OnFrame() {
  // Calls the base mover directly and so bypasses EnemyMovementController's own OnFrame; the
  // distance to the player is therefore measured below.
  BaseMovementController::OnFrame();  // NOLINT(bugprone-parent-virtual-call)
  NightGuestsControl* control = ngScript.Get();
  // A fallen visitor lies where it fell; one without its controller does nothing.
  if (control == nullptr || State == State::Dead) return;
  BaseMovementController* playerMover = PlayerMover();
  PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
  if (player != nullptr && playerMover != nullptr && playerMover->State != State::Dead &&
      !PlayerMainCharacterController::IsArriving()) {
    // While the player is missing, dead or still arriving, the last measured distance stays in
    // place.
    distanceToPlayer = engine::math::Distance(transform().Position(), player->transform().Position());
  }
  heroIsAlive = playerMover != nullptr && playerMover->State != State::Dead;
  // Before departure this is the farthest exit from the present position, worked out anew; once
  // exit_ is set the measure is taken to that fixed point.
  const glm::vec3 exit =
      exit_ ? *exit_ : control->CalculateDistanceToTarget(control->destroyPoints, true, gameObject());
  distanceToDestroyPoint = engine::math::Distance(transform().Position(), exit);
  // A missing player counts as a dead one here, because heroIsAlive needs a mover.
  if (control->morning || !heroIsAlive) {
    ChangeState(State::Moving);
    ReturnToDeath();
    // The return matters: the steps below would still change a visitor that has just been removed.
    if (distanceToDestroyPoint <= kGoneDistance) {
      engine::Remove(&gameObject());
      return;
    }
  } else {
    HauntPlayer();
  }
  if (State == State::Idle && heroIsAlive) SetHunting(false);
  if (control->buildings.empty()) HuntingToHero(true);
}

void AdditionalControllerNightGuests::ReturnToDeath() {
  if (!ngScript) return;
  MoveTo(Exit(), 0.3f);
  ChangeState(State::Moving);
  SetHunting(false);
}

glm::vec3 AdditionalControllerNightGuests::Exit() {
  // Chosen once: the farthest exit measured anew each frame flips to the other side halfway
  // between two exits, and the visitor would never reach either.
  if (!exit_) exit_ = ngScript->CalculateDistanceToTarget(ngScript->destroyPoints, true, gameObject());
  return *exit_;
}

void AdditionalControllerNightGuests::HuntingToHero(bool active) {
  if (!active) {
    SetHunting(false);
    ChangeState(State::Idle);
    return;
  }
  const engine::NavPath* path = characterController ? characterController->PathToPlayer() : nullptr;
  // A partial or missing path leaves state and hunting flag as they were, so the visitor does not
  // set off for a player it cannot reach.
  if (!heroIsAlive || path == nullptr || path->status != engine::NavPathStatus::Complete) return;
  MoveToPlayer(0.1f);
  shouldReturnToStart = false;
  SetHunting(true);
}

// False means the player has its attention: it is hunting, or he is within SearchRange. True
// covers the rest, even when there is no door to walk to.
bool AdditionalControllerNightGuests::UnawareStep() {
  if (isHunting || distanceToPlayer <= SearchRange) return false;
  NightGuestsControl* control = ngScript.Get();
  // FindDoorInBuildings also refills the list that doors points to, so it has to run before the
  // loop below. The State test comes first and spares a visitor already on its way the new search.
  if (State != State::Idle || control == nullptr || control->FindDoorInBuildings()->empty() || !doors) {
    return true;
  }
  // The first door still standing.
  engine::GameObject* door = nullptr;
  for (const engine::Ref<engine::GameObject>& candidate : *doors) {
    if (candidate) {
      door = candidate.Get();
      break;
    }
  }
  auto* service = engine().FindModule<engine::NavigationService>();
  if (door == nullptr || service == nullptr) return true;
  // The door's own position may lie off the walkable area, so the target is a walkable point
  // within 1 unit of it; without one the visitor stays where it is.
  if (const auto hit = service->navigation().SamplePosition(door->transform().Position(), kDoorSearch,
                                                            engine::NavAreas::kWalkable)) {
    MoveTo(hit->position, kDoorStop);
  }
  return true;
}
