/*
 * Keeps a raw position and a handle size, both limited to 0..1, and rounds to steps only when the
 * value is read. Dragging turns the pointer's place on the bar into a value and passes it through
 * Set, which notifies listeners.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Scrollbar::Describe(TypeDescription& t) {
  Selectable::Describe(t);
  t.Field("value", &Scrollbar::value_);
  t.Field("size", &Scrollbar::size_);
  t.Field("numberOfSteps", &Scrollbar::numberOfSteps);
  t.Field("direction", &Scrollbar::direction);
  t.Field("onValueChanged", &Scrollbar::onValueChanged);
}
ENGINE_REGISTER(Scrollbar);

float Scrollbar::Value() const {
  if (numberOfSteps > 1) {
    // Five steps leave four intervals: 0.3 * 4 = 1.2 rounds to 1 and reads as 0.25.
    float steps = static_cast<float>(numberOfSteps - 1);
    return std::nearbyint(value_ * steps) / steps;
  }
  return value_;
}

void Scrollbar::Size(float s) { size_ = std::isnan(s) ? 0.0f : math::Clamp01(s); }

void Scrollbar::Set(float v, bool notify) {
  float before = Value();
  value_ = std::isnan(v) ? 0.0f : math::Clamp01(v);
  // Compares stepped values, so with five steps going from 0.3 to 0.35 raises nothing.
  if (notify && Value() != before) onValueChanged.Invoke(Value());
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (rt == nullptr) return;
  Rect r = rt->ScreenRect();
  const bool horizontal =
      direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft;
  const int axis = horizontal ? 0 : 1;
  float span = r.Size()[axis] * (1 - size_);
  // A handle that fills the bar leaves no room to move.
  if (span <= 0) return;
  // Centres the handle on the pointer: on a bar from 0 to 200 with size 0.2, a pointer at 100
  // gives (100 - 20) / 160 = 0.5.
  float n = math::Clamp01((e.position[axis] - r.Min()[axis] - r.Size()[axis] * size_ * 0.5f) / span);
  bool reversed =
      direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
  Value(reversed ? 1 - n : n);
}

}  // namespace engine
