/*
 * Holds a value within two bounds and shows it by moving the anchors of a fill and a handle
 * rectangle. Pointer input becomes a share of the slider's length, then a value, and passes
 * through Set like the other changes.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Describe(TypeDescription& t) {
  Selectable::Describe(t);
  t.Field("minValue", &Slider::min_);
  t.Field("maxValue", &Slider::max_);
  t.Field("wholeNumbers", &Slider::whole_);
  t.Field("value", &Slider::value_);
  t.Field("direction", &Slider::direction);
  t.Field("fillRect", &Slider::fillRect);
  t.Field("handleRect", &Slider::handleRect);
  t.Field("onValueChanged", &Slider::onValueChanged);
}
ENGINE_REGISTER(Slider);

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) v = min_;
  // Ordering the bounds here lets a minimum above the maximum work as a reversed range.
  float clamped = math::Clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (whole_) clamped = std::nearbyint(clamped);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Runs even when the value stays the same, because a changed bound moves its normalised place.
  // It comes before the event, so handlers find the visuals up to date.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
  // Equal bounds would divide by zero.
  if (math::Approximately(min_, max_)) return 0;
  return math::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::NormalizedValue(float n) { Value(min_ + (max_ - min_) * math::Clamp01(n)); }

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  const int axis = Axis();
  if (RectTransform* fill = fillRect.Get()) {
    glm::vec2 lo{0, 0}, hi{1, 1};
    // At n = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed.
    if (Reversed()) lo[axis] = 1 - n;
    else hi[axis] = n;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.Get()) {
    glm::vec2 lo{0, 0}, hi{1, 1};
    // Both anchors meet at one point along the axis, so the handle's length there comes from its
    // size delta alone.
    lo[axis] = hi[axis] = Reversed() ? 1 - n : n;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::FromPointer(const PointerEventData& e) {
  if (!IsInteractable()) return;
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (rt == nullptr) return;
  Rect r = rt->ScreenRect();
  const int axis = Axis();
  float span = r.Size()[axis];
  if (span <= 0) return;
  float n = math::Clamp01((e.position[axis] - r.Min()[axis]) / span);
  NormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (e.button == PointerButton::Left) FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left) FromPointer(e);
}

}  // namespace engine
