#pragma once
// The rectangle of a user-interface object, placed in its parent's rectangle by anchors (shares
// of the parent), a pivot (share of its own size), an anchored position (pivot from the anchor
// point) and a size delta (size beyond the anchors' span). Screen rectangles run in pixels from
// the bottom-left corner; a screen-space canvas covers the screen. Rotation and scale of the
// transform are not applied.
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Rect.h"

namespace engine {

class Camera;

class RectTransform : public Component {
 public:
  static void Describe(TypeDescription& t);

  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0, 0};
  glm::vec2 sizeDelta{100, 100};

  // Lower-left corner from the lower-left anchor, and upper-right from the upper-right one.
  glm::vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  glm::vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot); }
  void OffsetMin(const glm::vec2& value);
  void OffsetMax(const glm::vec2& value);

  // In the object's own space, relative to the pivot.
  Rect rect() const;
  // In screen pixels.
  Rect ScreenRect() const;
  // Sets the size along one axis (0: x, 1: y) keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Anchors (0,0)..(1,1), no offsets, pivot in the middle: fills the parent.
  void FillParent();

  // The parent's rectangle in screen pixels (the screen at the top).
  Rect ParentScreenRect() const;
  // True for the rectangle of a screen-space canvas at the top of its tree.
  bool CoversScreen() const;

  // A point of the screen (pixels from the bottom-left) in this rectangle's own space, relative
  // to its pivot. Under a screen-space canvas, or without a camera, pixels map straight onto the
  // rectangle. Under a world-space canvas the camera's ray through the point meets the canvas's
  // plane (through its object, facing along its forward); false, with `localPoint` left alone,
  // when the ray runs along the plane or points away from it.
  bool ScreenPointToLocalPoint(const glm::vec2& screenPoint, const Camera* camera,
                               glm::vec2& localPoint) const;
};

}  // namespace engine
