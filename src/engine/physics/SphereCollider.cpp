/*
 * Gives a sphere collider its world shape and its described fields.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

void SphereCollider::Describe(TypeDescription& t) {
  Collider::Describe(t);
  t.Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::WorldShape() const {
  // One scale factor keeps the shape round; a radius of -0.5 counts as 0.5.
  return ColliderShape::Sphere(WorldCenter(), std::abs(radius) * MaxScale());
}

ENGINE_REGISTER(SphereCollider);

}  // namespace engine
