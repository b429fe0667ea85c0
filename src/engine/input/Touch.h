#pragma once
// One finger on the screen, in pixels from the bottom-left corner.
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int32_t fingerId = 0;
  glm::vec2 position{0, 0};
  glm::vec2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  int32_t tapCount = 1;
};

}  // namespace engine
