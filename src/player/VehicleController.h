#pragma once
// The arrival vehicle: it comes in along the location's arrival path, driven or pushed by the
// player seated on it, switches its navigation obstacle on once it stops and, after a push,
// tells its animator and the player that the push is over. Parked, it is the travel
// transport's container: its window and saved contents go by the transport's name.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"

namespace engine {
class NavObstacle;
}

class VehicleController : public engine::Component {
 public:
  // Within this distance of the end the vehicle has arrived.
  static constexpr float kArrivedDistance = 0.1f;

  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  void Arrive(const glm::vec3& startPosition, const glm::vec3& endPosition, float arriveTime, bool drive);
  void EnableObstacle();

  engine::Ref<engine::Animator> animator;
  // The seat the player is parented to during the arrival.
  engine::Ref<engine::GameObject> PlayerParentNode;
  engine::Ref<engine::NavObstacle> NavObstacle;
  bool drive = false;

 private:
  engine::Routine ArriveRoutine(glm::vec3 startPosition, glm::vec3 endPosition, float arriveTime);
  void EndRoutine();
};
