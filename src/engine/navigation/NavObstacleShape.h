#pragma once
// What a carving obstacle cuts out of the surface, in world space.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct NavObstacleShape {
  enum class Kind { Box, Cylinder };
  Kind kind = Kind::Box;
  glm::vec3 center{0};
  glm::quat rotation{1, 0, 0, 0};  // box
  glm::vec3 halfExtents{0.5f};     // box
  float radius = 0.5f;             // cylinder
  float height = 2;                // cylinder, centred on `center`

  bool operator==(const NavObstacleShape&) const = default;
};

}  // namespace engine
