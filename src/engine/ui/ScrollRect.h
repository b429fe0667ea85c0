#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, with inertia and
// clamping. The normalised position is (0, 0) with the content's lower-left corner at the
// viewport's and (1, 1) with its upper-right corner there; onValueChanged runs whenever the
// content moves.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  static void Describe(TypeDescription& t);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // its own rectangle when empty
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the velocity kept after one second
  UiEvent<glm::vec2> onValueChanged;

  glm::vec2 NormalizedPosition() const;
  void NormalizedPosition(const glm::vec2& n);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void HorizontalNormalizedPosition(float n) { SetAxis(0, n); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void VerticalNormalizedPosition(float n) { SetAxis(1, n); }

  const glm::vec2& Velocity() const { return velocity_; }
  void Velocity(const glm::vec2& v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool Dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& e) override {
    velocity_ = {0, 0};
    (void)e;
  }
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnLateFrame() override;
  void OnBegin() override;

 private:
  RectTransform* View() const;
  void SetAxis(int axis, float n);
  // Moves the content to this anchored position; raises onValueChanged when it moved.
  void MoveContent(glm::vec2 position);
  // How far the content must move to fill the viewport (zero inside bounds).
  glm::vec2 Overshoot(const glm::vec2& position) const;
  void SyncScrollbars();

  glm::vec2 velocity_{0, 0};
  glm::vec2 drag_start_pointer_{0, 0};
  glm::vec2 drag_start_content_{0, 0};
  glm::vec2 previous_position_{0, 0};
  bool dragging_ = false;
  bool syncing_ = false;
};

}  // namespace engine
