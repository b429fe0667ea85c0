/*
 * Describes the box's size and builds its world shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/Transform.h"

namespace engine {

void BoxCollider::Describe(TypeDescription& t) {
  Collider::Describe(t);
  t.Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::WorldShape() const {
  // Size 2 at scale -3 gives half extent 3; mirroring keeps it positive.
  return ColliderShape::Box(WorldCenter(), transform().Rotation(),
                            size * 0.5f * glm::abs(transform().LossyScale()));
}

ENGINE_REGISTER(BoxCollider);

}  // namespace engine
