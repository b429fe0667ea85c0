#pragma once
// How much room a text takes: pluggable, so the front end can measure with its real font while
// headless runs use a fixed-advance estimate.
#include <glm/glm.hpp>
#include <string_view>

namespace engine {

class TextMetric {
 public:
  virtual ~TextMetric() = default;
  // Width and height of `text` at `fontSize`, wrapped at `wrapWidth` (no wrapping when <= 0).
  virtual glm::vec2 Measure(std::string_view text, int fontSize, float lineSpacing,
                            float wrapWidth) const = 0;
};

}  // namespace engine
