#pragma once
// Questions about the user interface under the pointer and small rectangle helpers.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/RaycastResult.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

namespace Velkin::General::UI {

class UIUtility {
 public:
  // The event system has a selected object that carries a text input field.
  static bool isFocusedOnInput();
  // The event system's selected object; null when none.
  static engine::GameObject* CurrentlySelectedObject();
  // The pointer's last enter target lies on the user-interface layer.
  static bool isHoveringUIElement();
  static std::vector<engine::RaycastResult> PointerOverUIObject(const engine::Canvas& canvas,
                                                                const glm::vec2& screenPosition);
  static bool IsPointerOverUIObject(const engine::Canvas& canvas, const glm::vec2& screenPosition);
  static void ResetTransform(engine::Transform& transform);
  // Anchors (0, 0) to (1, 1), no offsets, pivot centred: the rectangle fills its parent.
  static void InheritParentSize(engine::Transform& transform);

  static constexpr int32_t kUILayer = 5;
};

}  // namespace Velkin::General::UI
