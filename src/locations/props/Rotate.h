#pragma once
// A constant spinner: the object turns about an axis of its own space.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class Rotate : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnFrame() override;

  float RotationSpeed = 0;  // degrees per second
  glm::vec3 Axis{0, 1, 0};
};
