#pragma once
// A scroll position 0..1 with a handle size, optionally in steps. Dragging along its rectangle
// moves the value while interactable.
#include <cstdint>

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class ScrollbarDirection : int32_t {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3
};

class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  static void Describe(TypeDescription& t);

  UiEvent<float> onValueChanged;
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  int32_t numberOfSteps = 0;  // 0 or 1: continuous

  float Value() const;
  void Value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float Size() const { return size_; }
  void Size(float s);

  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 private:
  void Set(float v, bool notify);
  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace engine
