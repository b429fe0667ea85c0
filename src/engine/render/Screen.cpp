/*
 * Finds the current engine's screen and keeps both sides at least 1 pixel, so Aspect never divides
 * by zero.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

Screen* Screen::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Module<Screen>() : nullptr;
}

void Screen::SetResolution(int32_t width, int32_t height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

}  // namespace engine
