#pragma once
// Small helpers for the rows windows take from their pools.
namespace engine {
class Transform;
}

namespace Velkin::Pallimor {

class InventoryUtility {
 public:
  // Local position zero, identity rotation, unit scale and, on a rectangle, anchored position zero.
  static void ResetTransform(engine::Transform& transform);
};

}  // namespace Velkin::Pallimor
