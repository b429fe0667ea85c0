#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box turned with its object.
class BoxCollider final : public Collider {
 public:
  static void Describe(TypeDescription& t);
  glm::vec3 size{1, 1, 1};
  ColliderShape WorldShape() const override;
};

}  // namespace engine
