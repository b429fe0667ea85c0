/*
 * Declares a collider whose shape is a sphere, sized by one radius.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  static void Describe(TypeDescription& t);
  float radius = 0.5f;
  ColliderShape WorldShape() const override;
};

}  // namespace engine
