#pragma once
// A light: kind, colour, intensity, range and shadows, recorded for the front end.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
 public:
  static void Describe(TypeDescription& t);

  LightType type = LightType::Directional;
  glm::vec4 color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  bool shadows = false;
};

}  // namespace engine
