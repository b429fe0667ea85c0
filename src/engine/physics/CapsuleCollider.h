#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (`direction` 0 = x, 1 = y, 2 = z); `height` includes both caps.
class CapsuleCollider final : public Collider {
 public:
  static void Describe(TypeDescription& t);
  float radius = 0.5f;
  float height = 2;
  int32_t direction = 1;
  ColliderShape WorldShape() const override;
};

}  // namespace engine
