#pragma once
// An axis-aligned rectangle: the corner with the smallest coordinates and a size.
#include <glm/glm.hpp>

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included.
  bool Contains(const glm::vec2& p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  bool Overlaps(const Rect& o) const {
    return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
  }
  // The part of this rectangle inside `clip` (zero size when they do not meet).
  Rect ClippedTo(const Rect& clip) const {
    glm::vec2 lo = glm::max(Min(), clip.Min()), hi = glm::min(Max(), clip.Max());
    hi = glm::max(hi, lo);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
