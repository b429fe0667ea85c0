#pragma once
// Spins a scene object around its own axes while it is active; deactivated, it returns to the
// orientation it had when it was last activated.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class TurningObject : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;

  glm::quat _rot{1, 0, 0, 0};
  glm::vec3 rotation{0};  // degrees per second around the object's own axes
};
