#pragma once
#include <glm/glm.hpp>

namespace engine {

// A point found on the navigation surface, or where a surface ray stopped.
struct NavHit {
  glm::vec3 position{0};
  glm::vec3 normal{0};
  float distance = 0;
};

}  // namespace engine
