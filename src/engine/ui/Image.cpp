/*
 * Describes an image's fields on top of those of Graphic, keeps the fill amount in range and sizes
 * the rectangle to the sprite.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Describe(TypeDescription& t) {
  Graphic::Describe(t);
  t.Field("sprite", &Image::sprite);
  t.Field("type", &Image::type);
  t.Field("fillMethod", &Image::fillMethod);
  t.Field("fillAmount", &Image::fill_amount_);
  t.Field("fillOrigin", &Image::fillOrigin);
  t.Field("fillClockwise", &Image::fillClockwise);
  t.Field("preserveAspect", &Image::preserveAspect);
}
ENGINE_REGISTER(Image);

// NaN fails every ordered comparison, so it is turned into 0 before clamping.
void Image::FillAmount(float amount) { fill_amount_ = std::isnan(amount) ? 0.0f : math::Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite || rt == nullptr) return;
  // With both anchors at one point the parent adds nothing to the size, so sizeDelta is the whole
  // size: a 64 by 32 sprite gives {64, 32}.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

}  // namespace engine
