#pragma once
// The state of one pointer (the mouse or a finger) as the event system passes it to handlers.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

enum class PointerButton : int32_t { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
  int32_t pointerId = -1;  // -1: the left mouse button; 0 and up: fingers
  PointerButton button = PointerButton::Left;
  glm::vec2 position{0, 0};
  glm::vec2 delta{0, 0};
  glm::vec2 pressPosition{0, 0};
  Ref<GameObject> pointerEnter;     // the object the pointer is over (its enter handler)
  Ref<GameObject> pointerPress;     // the object that took the press
  Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;  // the object receiving drag events
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool pressed = false;
  int32_t clickCount = 0;
  float clickTime = 0;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
