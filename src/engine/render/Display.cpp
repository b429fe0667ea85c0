/*
 * Reports the size to render at: the one set explicitly, or else the screen's, read afresh on each
 * call.
 */
#include "engine/render/Display.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace engine {

Display* Display::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Module<Display>() : nullptr;
}

int32_t Display::RenderingWidth() const {
  return rendering_ ? rendering_->width : engine_.Module<Screen>().Width();
}

int32_t Display::RenderingHeight() const {
  return rendering_ ? rendering_->height : engine_.Module<Screen>().Height();
}

void Display::SetRenderingResolution(int32_t width, int32_t height) {
  // Width and height are set together, so 0 by 720 becomes 1 by 720.
  rendering_ = Size{std::max(1, width), std::max(1, height)};
}

}  // namespace engine
