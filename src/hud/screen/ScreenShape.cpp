/*
 * Classifies the display by its reduced size; both tests go through Reduction, so they share its
 * fallback when there is no display.
 */
#include "hud/screen/ScreenShape.h"

#include "engine/render/Display.h"
#include "hud/screen/AspectRatio.h"

glm::vec2 ScreenShape::Reduction() {
  const engine::Display* display = engine::Display::Current();
  if (display == nullptr) return AspectRatio::kFallback;
  return AspectRatio::GetAspectRatio(display->RenderingHeight(), display->RenderingWidth());
}

bool ScreenShape::Wide() {
  const glm::vec2 r = Reduction();
  // x is the height: 1080 by 2160 reduces to (1, 2), which counts as wide.
  return r.x > 0 && r.y / r.x >= 2;
}

bool ScreenShape::FourByThree() {
  const glm::vec2 r = Reduction();
  return r.x == 3 && r.y == 4;
}
