#pragma once
// A line through points, in world space unless told otherwise.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  static void Describe(TypeDescription& t);

  bool useWorldSpace = true;
  float startWidth = 1;
  float endWidth = 1;
  glm::vec4 startColor{1, 1, 1, 1};
  glm::vec4 endColor{1, 1, 1, 1};

  int32_t PositionCount() const { return static_cast<int32_t>(positions_.size()); }
  // Grows with zero points or drops the last ones; negative counts are taken as 0.
  void PositionCount(int32_t count);
  // Out-of-range indexes are ignored (a log line) or read as zero.
  void SetPosition(int32_t index, const glm::vec3& position);
  glm::vec3 GetPosition(int32_t index) const;
  void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
  const std::vector<glm::vec3>& Positions() const { return positions_; }

 private:
  std::vector<glm::vec3> positions_;
};

}  // namespace engine
