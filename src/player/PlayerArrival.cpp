// The arrival by motorcycle: the vehicle comes in along the location's arrival path with the
// player seated on it, driven or pushed; the player's arrival animation frees the player. Also
// the footsteps of the player's own animations.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "locations/LocationSettings.h"
#include "player/PlayerMainCharacterController.h"
#include "player/VehicleController.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"

namespace {

// Finds the current location's entry for one kind of transport. The result points into the
// location's own list, so it must not be kept across a change to that list; null means no location
// or no such entry.
const LocationSettings::TransportSettigns* ArrivalPath(Transport transport) {
  LocationSettings* location = LocationSettings::Instance();
  if (location == nullptr) return nullptr;
  auto found = std::find_if(location->TransportTypes.begin(), location->TransportTypes.end(),
                            [transport](const auto& entry) { return entry.TransportType == transport; });
  return found == location->TransportTypes.end() ? nullptr : &*found;
}

// Turns an object to look from one point towards another. Points that coincide give no direction,
// so the rotation is then left as it was.
void Face(engine::Transform& moved, const glm::vec3& from, const glm::vec3& towards) {
  const glm::vec3 look = towards - from;
  if (engine::math::SqrMagnitude(look) > 1e-12f) moved.Rotation(engine::math::LookRotation(look));
}

}  // namespace

void PlayerMainCharacterController::ArriveOnVehicle(const Vehicle& vehicle) {
  engine::GameObject* copy = engine().Templates().Instantiate(vehicle.TransportPrefab);
  tmpVehicle = copy;
  tmpvc = copy ? copy->GetComponent<VehicleController>() : nullptr;
  if (!tmpvc) {
    // Nothing to ride: the player walks in.
    IsArriving(false);
    return;
  }
  IsArriving(true);
  if (animator) animator->SetInteger(iArrivalTypeHash, 0);
  // The routine's first step runs at once and puts the vehicle at the start of the path, so a seat
  // that moves with it is already there when its position is read below.
  arrivalRoutine = StartRoutine(StartArrival(PlayerPrefsX::GetBool("WeDrive")));
  engine::GameObject* seat = tmpvc->PlayerParentNode ? tmpvc->PlayerParentNode.Get() : copy;
  // Off before the player is moved and parented, so navigation does not act on a seated player;
  // ArrivalCompleted turns it on again.
  if (navAgent) navAgent->Enabled(false);
  transform().Position(seat->transform().Position());
  gameObject().SetParent(seat);
  transform().LocalRotation(glm::quat{1, 0, 0, 0});
}

// Puts the vehicle at the end of the path without a ride. The path is looked up for Moto whatever
// vehicle is given; without both end points the copy stays where it was instantiated.
void PlayerMainCharacterController::ParkVehicle(const Vehicle& vehicle) {
  engine::GameObject* copy = engine().Templates().Instantiate(vehicle.TransportPrefab);
  if (copy == nullptr) return;
  tmpVehicle = copy;
  tmpvc = copy->GetComponent<VehicleController>();
  if (const auto* path = ArrivalPath(Transport::Moto);
      path && path->ArriveEndPosition && path->ArriveStartPosition) {
    const glm::vec3 end = path->ArriveEndPosition->transform().Position();
    const glm::vec3 start = path->ArriveStartPosition->transform().Position();
    copy->transform().Position(end);
    // Looks past the end in the direction of travel: a path from (0,0,0) to (0,0,10) faces
    // (0,0,20).
    Face(copy->transform(), end, end + (end - start));
  }
  if (tmpvc) tmpvc->EnableObstacle();
}

engine::Routine PlayerMainCharacterController::StartArrival(bool drive) {
  const GameManager* manager = GameManager::Instance();
  const auto* path = ArrivalPath(manager ? manager->travelTransport : Transport::None);
  // The frame of waiting lets ArriveOnVehicle finish seating the player. Ending at once would
  // detach the player first and then have it seated again with its agent off.
  if (path == nullptr || !path->ArriveStartPosition || !path->ArriveEndPosition || !tmpvc) {
    // A location without this vehicle's path: no ride, but the player must not stay seated.
    co_await engine::NextFrame{};
    EndArrival();
    co_return;
  }
  const glm::vec3 start = path->ArriveStartPosition->transform().Position();
  const glm::vec3 end = path->ArriveEndPosition->transform().Position();
  tmpvc->transform().Position(start);
  Face(tmpvc->transform(), start, end);
  if (animator) animator->SetBool(bArrivalFuelHash, drive);
  // The fuel flag is set before these waits, so the trigger fires in a later frame with the flag
  // already in place.
  co_await engine::WaitEndOfFrame{};
  co_await engine::NextFrame{};
  co_await engine::WaitEndOfFrame{};
  if (animator) animator->SetTrigger(tArrivalHash);
  // Checked again, since other code ran during the waits and the vehicle may be gone.
  if (tmpvc) tmpvc->Arrive(start, end, drive ? path->ArriveDriveTime : path->ArriveWalkTime, drive);
  co_await engine::NextFrame{};
}

void PlayerMainCharacterController::EndArrival() {
  if (tmpVehicle && gameObject().Parent() != nullptr) {
    // Parked where it stands, as after a finished ride.
    if (tmpvc) tmpvc->EnableObstacle();
  }
  ArrivalCompleted();
}

void PlayerMainCharacterController::StopArrivePush() {
  if (animator) animator->SetTrigger("ArrivalStop");
}

void PlayerMainCharacterController::ArrivalCompleted() {
  // The world position is carried across the detach, so the player stays where the seat left it.
  // The agent is enabled only after that, to start from the final place.
  const glm::vec3 at = transform().Position();
  gameObject().SetParent(nullptr);
  transform().Position(at);
  if (navAgent) navAgent->Enabled(true);
  IsArriving(false);
}

void PlayerMainCharacterController::FootR() { PlayFootStep(); }

void PlayerMainCharacterController::FootL() { PlayFootStep(); }

void PlayerMainCharacterController::PlayFootStep() {
  if (audioSource && Audio.FootStepsGround) audioSource->PlayOneShot(Audio.FootStepsGround, kFootStepVolume);
}
