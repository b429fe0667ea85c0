#pragma once
// Candidate pairs of overlapping bounds on a uniform grid, so a step with a few hundred
// colliders tests far fewer than all pairs. Boxes too large for the grid are tested against all.
#include <utility>
#include <vector>

#include "engine/physics/ColliderShape.h"

namespace engine {

class BroadPhase {
 public:
  // Index pairs (i < j) whose bounds overlap, each once, in ascending order.
  std::vector<std::pair<int, int>> Pairs(const std::vector<Aabb>& bounds);
};

}  // namespace engine
