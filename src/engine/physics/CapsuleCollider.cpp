/*
 * Turns a capsule's local radius, height and axis into a world-space segment with a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

void CapsuleCollider::Describe(TypeDescription& t) {
  Collider::Describe(t);
  t.Field("radius", &CapsuleCollider::radius);
  t.Field("height", &CapsuleCollider::height);
  t.Field("direction", &CapsuleCollider::direction);
}

// The thickness follows the larger of the two cross-axis scales. Height never falls below the
// caps: with the default fields, scale (1, 3, 1) gives r 0.5 and ends 2.5 from the centre, while
// scale (2, 1, 1) gives r 1 and both ends on the centre.
ColliderShape CapsuleCollider::WorldShape() const {
  int axis = direction >= 0 && direction <= 2 ? direction : 1;  // an unknown axis reads as y
  glm::vec3 scale = glm::abs(transform().LossyScale());
  float across = 0;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) across = std::max(across, scale[i]);
  }
  float r = std::abs(radius) * across;
  float half = std::max(std::abs(height) * scale[axis] * 0.5f, r);
  glm::vec3 local{0};
  local[axis] = 1;
  glm::vec3 along = transform().Rotation() * local * (half - r);
  glm::vec3 c = WorldCenter();
  return ColliderShape::Capsule(c - along, c + along, r);
}

ENGINE_REGISTER(CapsuleCollider);

}  // namespace engine
