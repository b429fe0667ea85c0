#pragma once
// The kit character's mover: it walks the object's navigation agent along the object's facing
// by the length of the requested move, and switches agent and obstacle as it moves and stops.
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"

class CharacterMotor : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnFrame() override;

  // Kept for the scenes that set them; the mover does not read them.
  float GravityMult = 1;
  float Slip = 10;
  glm::vec3 moveDirection{0.0f};
  glm::vec3 targetDirection{0.0f};
  float fallvelocity = 0;

  engine::Ref<engine::NavAgent> navAgent;
  engine::Ref<engine::NavObstacle> navObstacle;
  glm::vec3 movementVector{0.0f};
  glm::vec3 moveToPosition{0.0f};
  glm::vec3 _velocity{0.0f};  // the kit's own spelling

  glm::vec3 Velocity() const { return _velocity; }
  void Move(const glm::vec3& v);
  void MoveTo(const glm::vec3& p) { moveToPosition = p; }
  void Stop();
};
