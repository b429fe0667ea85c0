/*
 * Moves a content rectangle relative to a view rectangle by rewriting its anchored position.
 * Drags, scrollbar listeners and the normalised setters all end in MoveContent, which applies the
 * axis switches and clamping, then refreshes the bars and raises the event. Between drags
 * OnLateFrame feeds it the spring-back and inertia steps. Positions are compared as screen
 * rectangles, and pixel differences are added straight to the anchored position.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

void ScrollRect::Describe(TypeDescription& t) {
  t.Field("content", &ScrollRect::content);
  t.Field("viewport", &ScrollRect::viewport);
  t.Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
  t.Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
  t.Field("horizontal", &ScrollRect::horizontal);
  t.Field("vertical", &ScrollRect::vertical);
  t.Field("movementType", &ScrollRect::movementType);
  t.Field("inertia", &ScrollRect::inertia);
  t.Field("decelerationRate", &ScrollRect::decelerationRate);
  t.Field("onValueChanged", &ScrollRect::onValueChanged);
}
ENGINE_REGISTER(ScrollRect);

// Null when there is neither a viewport nor a RectTransform on this object, so callers check the
// result.
RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::OnBegin() {
  for (auto* bar : {horizontalScrollbar.Get(), verticalScrollbar.Get()}) {
    if (bar == nullptr) continue;
    const int axis = bar == horizontalScrollbar.Get() ? 0 : 1;
    // The axis is captured by value, so each bar drives its own direction. The syncing_ test keeps
    // a refresh made by SyncScrollbars from moving the content again.
    bar->onValueChanged.AddListener(*this, [this, axis](float v) {
      if (!syncing_) SetAxis(axis, v);
    });
  }
  SyncScrollbars();
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (c == nullptr || v == nullptr) return {0, 0};
  Rect cr = c->ScreenRect(), vr = v->ScreenRect();
  glm::vec2 n;
  for (int axis = 0; axis < 2; ++axis) {
    float range = cr.Size()[axis] - vr.Size()[axis];
    // Content no larger than the view has no range to divide by, so the answer is just 0 or 1.
    if (range <= 0) n[axis] = vr.Min()[axis] > cr.Min()[axis] ? 1.0f : 0.0f;
    else n[axis] = (vr.Min()[axis] - cr.Min()[axis]) / range;
  }
  return n;
}

// Inverse of NormalizedPosition: with a 300 pixel content, a view of 100 starting at 0 and n =
// 0.25, the content's lower edge goes to 0 - 0.25 * 200 = -50. n is not limited to 0..1 here; NaN
// is ignored.
void ScrollRect::SetAxis(int axis, float n) {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (c == nullptr || v == nullptr || std::isnan(n)) return;
  Rect cr = c->ScreenRect(), vr = v->ScreenRect();
  float range = cr.Size()[axis] - vr.Size()[axis];
  float wanted_min = vr.Min()[axis] - n * range;
  glm::vec2 position = c->anchoredPosition;
  position[axis] += wanted_min - cr.Min()[axis];
  MoveContent(position);
}

// The axes move one after the other, so a diagonal change can raise onValueChanged twice, the
// first time with only x updated.
void ScrollRect::NormalizedPosition(const glm::vec2& n) {
  SetAxis(0, n.x);
  SetAxis(1, n.y);
}

glm::vec2 ScrollRect::Overshoot(const glm::vec2& position) const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (c == nullptr || v == nullptr) return {0, 0};
  // Tests a position without moving the content, by shifting its current rectangle. Content
  // reaching from 20 to 320 over a view from 0 to 100 gives -20.
  glm::vec2 shift = position - c->anchoredPosition;
  Rect cr = c->ScreenRect(), vr = v->ScreenRect();
  glm::vec2 lo = cr.Min() + shift, hi = cr.Max() + shift;
  glm::vec2 out{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    float content_size = hi[axis] - lo[axis], view_size = vr.Size()[axis];
    if (content_size <= view_size) {
      // Smaller content sits at the top (y) or left (x) of the view.
      out[axis] = axis == 1 ? vr.Max()[1] - hi[1] : vr.Min()[0] - lo[0];
    } else if (lo[axis] > vr.Min()[axis]) {
      out[axis] = vr.Min()[axis] - lo[axis];
    } else if (hi[axis] < vr.Max()[axis]) {
      out[axis] = vr.Max()[axis] - hi[axis];
    }
  }
  return out;
}

void ScrollRect::MoveContent(glm::vec2 position) {
  RectTransform* c = content.Get();
  if (c == nullptr) return;
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  if (movementType == MovementType::Clamped) {
    glm::vec2 fix = Overshoot(position);
    position += fix;
    for (int axis = 0; axis < 2; ++axis) {
      // Hitting an edge ends the inertia on that axis only.
      if (fix[axis] != 0) velocity_[axis] = 0;
    }
  }
  // Without this return OnLateFrame, which calls in every frame without a drag, would raise the
  // event while the content rests.
  if (position == c->anchoredPosition) return;
  c->anchoredPosition = position;
  SyncScrollbars();
  onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::SyncScrollbars() {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (c == nullptr || v == nullptr) return;
  syncing_ = true;
  glm::vec2 n = NormalizedPosition();
  Rect cr = c->ScreenRect(), vr = v->ScreenRect();
  if (Scrollbar* bar = horizontalScrollbar.Get()) {
    // The handle shows the visible share: a view of 100 over content of 300 gives a third.
    // Scrollbar::Size limits larger ratios to 1.
    bar->Size(cr.width > 0 ? vr.width / cr.width : 1);
    bar->SetValueWithoutNotify(n.x);
  }
  if (Scrollbar* bar = verticalScrollbar.Get()) {
    bar->Size(cr.height > 0 ? vr.height / cr.height : 1);
    bar->SetValueWithoutNotify(n.y);
  }
  syncing_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
  dragging_ = true;
  velocity_ = {0, 0};
  drag_start_pointer_ = e.position;
  drag_start_content_ = content->anchoredPosition;
  previous_position_ = drag_start_content_;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  // Measured from the start of the drag rather than from the last event, so corrections made by
  // clamping or the elastic pull do not add up.
  glm::vec2 target = drag_start_content_ + (e.position - drag_start_pointer_);
  if (movementType == MovementType::Elastic) {
    // Past the edges the content follows at half the pointer's pace.
    glm::vec2 over = Overshoot(target);
    // A target 40 pixels past the edge has an overshoot of -40 and ends up 20 past it.
    target += over * 0.5f;
  }
  MoveContent(target);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  // velocity_ is kept, so OnLateFrame can carry the movement on.
  if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnLateFrame() {
  RectTransform* c = content.Get();
  if (c == nullptr) return;
  const float dt = engine().Time().UnscaledDeltaTime();
  if (dragging_) {
    if (dt > 0 && inertia) {
      glm::vec2 frame_velocity = (c->anchoredPosition - previous_position_) / dt;
      // Blends the newest speed in gradually, a fifth of it at dt = 0.02, so that one uneven frame
      // does not decide the speed at release.
      velocity_ = glm::mix(velocity_, frame_velocity, std::min(1.0f, dt * 10));
    }
    previous_position_ = c->anchoredPosition;
    return;
  }
  glm::vec2 over = Overshoot(c->anchoredPosition);
  glm::vec2 position = c->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    if (movementType == MovementType::Elastic && over[axis] != 0) {
      // Spring back to the edge, the last half pixel at once.
      float step = over[axis] * std::min(1.0f, dt * 10);
      // With 40 pixels to go and dt = 0.02 the step is 8; with 0.6 to go, 0.48 would remain, so
      // the whole 0.6 is taken.
      position[axis] += std::abs(over[axis] - step) < 0.5f ? over[axis] : step;
      velocity_[axis] = 0;
    } else if (inertia) {
      // Raising to the power dt makes the decay independent of the frame rate: at 0.135, a speed
      // of 100 falls to 13.5 after one second.
      velocity_[axis] *= std::pow(decelerationRate, dt);
      if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
      position[axis] += velocity_[axis] * dt;
    } else {
      velocity_[axis] = 0;
    }
  }
  MoveContent(position);
  previous_position_ = c->anchoredPosition;
}

}  // namespace engine
