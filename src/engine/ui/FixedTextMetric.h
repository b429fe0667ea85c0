#pragma once
// The headless estimate: every character (UTF-16 unit) advances half the font size, a line is 1.15 font
// sizes high, and lines break at words when they pass the wrap width (long words break anywhere).
#include "engine/ui/TextMetric.h"

namespace engine {

class FixedTextMetric : public TextMetric {
 public:
  static constexpr float kAdvance = 0.5f;
  static constexpr float kLineHeight = 1.15f;
  glm::vec2 Measure(std::string_view text, int fontSize, float lineSpacing, float wrapWidth) const override;
};

}  // namespace engine
