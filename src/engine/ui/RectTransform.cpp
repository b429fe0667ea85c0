/*
 * Works out where a rectangle lies from its anchors, pivot, anchored position and size delta.
 * ScreenRect climbs through the parents until it meets a root canvas or an object whose parent has
 * no rectangle, and nothing is cached, so a change higher up shows at the next call. The setters
 * adjust the stored fields, and the point conversion builds on the same result.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Describe(TypeDescription& t) {
  t.Field("anchorMin", &RectTransform::anchorMin);
  t.Field("anchorMax", &RectTransform::anchorMax);
  t.Field("pivot", &RectTransform::pivot);
  t.Field("anchoredPosition", &RectTransform::anchoredPosition);
  t.Field("sizeDelta", &RectTransform::sizeDelta);
}
ENGINE_REGISTER(RectTransform);

// Moves the lower corner and leaves the upper one in place. With pivot 0.5, an offset of 10 takes
// 10 off the size and moves the position by 5: the lower edge shifts by 5 + 5 and the upper by 5 -
// 5.
void RectTransform::OffsetMin(const glm::vec2& value) {
  glm::vec2 offset = value - OffsetMin();
  sizeDelta -= offset;
  anchoredPosition += offset * (glm::vec2(1) - pivot);
}

// The mirror case: with pivot 0.25, an offset of 10 adds 10 to the size and 2.5 to the position,
// so the lower edge shifts by 2.5 - 2.5 = 0.
void RectTransform::OffsetMax(const glm::vec2& value) {
  glm::vec2 offset = value - OffsetMax();
  sizeDelta += offset;
  anchoredPosition += offset * pivot;
}

// For such a canvas ScreenRect ignores its own anchors, position and size.
bool RectTransform::CoversScreen() const {
  const Canvas* canvas = gameObject().GetComponent<Canvas>();
  return canvas != nullptr && canvas->IsRootCanvas() && canvas->renderMode != RenderMode::WorldSpace;
}

Rect RectTransform::ParentScreenRect() const {
  GameObject* parent = gameObject().Parent();
  const RectTransform* up = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (up != nullptr) return up->ScreenRect();
  Screen& screen = engine().Module<Screen>();
  return Rect{0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

Rect RectTransform::ScreenRect() const {
  if (CoversScreen()) {
    Screen& screen = engine().Module<Screen>();
    return Rect{0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
  }
  if (const Canvas* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
    // A world-space canvas stands on its own: its size is its size delta.
    return Rect{anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y,
                sizeDelta.x, sizeDelta.y};
  }
  Rect parent = ParentScreenRect();
  // Along x, with a parent from 0 to 800, anchors 0.25 and 0.75, size delta -20, pivot 0.5 and
  // anchored position 10: lo is 200, hi 600, the size 380, the pivot at 410 and the corner at 220.
  glm::vec2 lo = parent.Min() + anchorMin * parent.Size();
  glm::vec2 hi = parent.Min() + anchorMax * parent.Size();
  glm::vec2 size = (hi - lo) + sizeDelta;
  glm::vec2 pivot_at = lo + (hi - lo) * pivot + anchoredPosition;
  glm::vec2 corner = pivot_at - size * pivot;
  return Rect{corner.x, corner.y, size.x, size.y};
}

// The same size with the pivot as origin: 200 by 100 with pivot (0.5, 0) starts at (-100, 0).
Rect RectTransform::rect() const {
  Rect screen = ScreenRect();
  return Rect{-pivot.x * screen.width, -pivot.y * screen.height, screen.width, screen.height};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  if (axis < 0 || axis > 1) return;
  Rect parent = ParentScreenRect();
  // Solves ScreenRect's size formula for the delta. In a parent 800 wide, anchors 0.25 and 0.75
  // already give 400, so a size of 500 stores 100. The position is untouched, so the rectangle
  // grows about its pivot.
  sizeDelta[axis] = size - parent.Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::FillParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
  pivot = {0.5f, 0.5f};
}

// Gives the point relative to this rectangle's pivot, the same coordinates rect() uses. On false,
// `localPoint` is left unchanged.
bool RectTransform::ScreenPointToLocalPoint(const glm::vec2& screenPoint, const Camera* camera,
                                            glm::vec2& localPoint) const {
  const Rect own = ScreenRect();
  const glm::vec2 pivot_at = own.Min() + own.Size() * pivot;
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  if (camera == nullptr || root == nullptr || root->renderMode != RenderMode::WorldSpace) {
    localPoint = screenPoint - pivot_at;
    return true;
  }
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  const Transform& plane = root->gameObject().transform();
  const glm::vec3 normal = plane.Forward();
  const float along = glm::dot(ray.direction, normal);
  // A ray almost parallel to the canvas plane has no usable meeting point, and the division below
  // would blow up.
  if (std::fabs(along) < 1e-6f) return false;
  const float distance = glm::dot(plane.Position() - ray.origin, normal) / along;
  // The plane lies behind the ray's origin.
  if (distance < 0) return false;
  const glm::vec3 on_canvas = plane.InverseTransformPoint(ray.GetPoint(distance));
  // The canvas object stands at the canvas's pivot, which its rectangle places at its anchored
  // position; the other rectangles of the canvas are measured in the same units.
  const RectTransform* root_rect = root->gameObject().GetComponent<RectTransform>();
  const glm::vec2 root_pivot = root_rect ? root_rect->anchoredPosition : glm::vec2(0, 0);
  // Adding the root's pivot turns the hit into the units of ScreenRect; subtracting this
  // rectangle's pivot makes it local.
  localPoint = root_pivot + glm::vec2(on_canvas.x, on_canvas.y) - pivot_at;
  return true;
}

}  // namespace engine
