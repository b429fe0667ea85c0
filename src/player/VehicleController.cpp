/*
 * Glides the vehicle in a straight line from start to end, one step per frame. Arrive stores the
 * mode, fires the matching animator trigger and starts ArriveRoutine, which finishes through
 * EndRoutine. The obstacle is switched on there in both modes, while the steps after it run only
 * for a push.
 */
#include "player/VehicleController.h"

#include "engine/Engine.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavObstacle.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "player/PlayerMainCharacterController.h"
#include "quests/TransportTrigger.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(VehicleController);

void VehicleController::Describe(engine::TypeDescription& t) {
  t.Field("animator", &VehicleController::animator);
  t.Field("PlayerParentNode", &VehicleController::PlayerParentNode);
  t.Field("NavObstacle", &VehicleController::NavObstacle);
}

// References already set are kept. Without a GameManager the transport name is empty, and trigger
// and saver both still receive it.
void VehicleController::OnBegin() {
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
  if (!NavObstacle) NavObstacle = gameObject().GetComponent<engine::NavObstacle>();
  const GameManager* manager = GameManager::Instance();
  const std::string name = manager ? manager->travelTransportName : std::string();
  if (auto* trigger = gameObject().GetComponent<Tessaro::Inventory::TransportTrigger>())
    trigger->uniqueName = name;
  if (auto* saver = gameObject().GetComponent<Tessaro::Inventory::ObjectSaverLoader>())
    saver->LoadBuiltObject(name);
}

void VehicleController::Arrive(const glm::vec3& startPosition, const glm::vec3& endPosition, float arriveTime,
                               bool driven) {
  // Stored before the routine starts, because EndRoutine reads it when the move is over.
  drive = driven;
  if (animator) animator->SetTrigger(drive ? "Drive" : "Push");
  StartRoutine(ArriveRoutine(startPosition, endPosition, arriveTime));
}

// The vectors are taken by value: the routine runs on after Arrive has returned, when references
// to its caller's arguments could dangle.
engine::Routine VehicleController::ArriveRoutine(glm::vec3 startPosition, glm::vec3 endPosition,
                                                 float arriveTime) {
  float passed = 0;
  // Distance ends the loop, not time. Over 10 units in 2 seconds, 1 second gives fraction 0.5 and
  // 5 units; at 1.99 seconds 0.05 units remain and the vehicle stops there, without a last snap to
  // endPosition.
  while (engine::math::Distance(transform().Position(), endPosition) > kArrivedDistance) {
    passed += engine().Time().DeltaTime();
    // No time at all (or less) is there at once; a negative time must not hold the start.
    const float fraction = arriveTime > 0 ? std::min(passed / arriveTime, 1.0f) : 1.0f;
    transform().Position(engine::math::Lerp(startPosition, endPosition, fraction));
    co_await engine::NextFrame{};
  }
  EndRoutine();
  co_await engine::NextFrame{};
}

void VehicleController::EnableObstacle() {
  // Parking may come before the vehicle's first frame, where the obstacle is looked up.
  if (!NavObstacle) NavObstacle = gameObject().GetComponent<engine::NavObstacle>();
  if (NavObstacle) NavObstacle->Enabled(true);
}

void VehicleController::EndRoutine() {
  EnableObstacle();
  if (drive) return;  // the player's own arrival animation ends a drive
  if (animator) animator->SetBool("PushCompleted", true);
  if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance())
    player->StopArrivePush();
}
