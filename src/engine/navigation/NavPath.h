#pragma once
// A path over the navigation surface: its status and its corner points, first to last.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<glm::vec3> corners;

  void Clear() {
    status = NavPathStatus::Invalid;
    corners.clear();
  }
  // Sum of the distances between consecutive corners; 0 for fewer than two.
  float Length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
  }
};

}  // namespace engine
