#pragma once
// A value between a minimum and a maximum (bars, volume, noise level), optionally whole
// numbers. Pressing or dragging along its rectangle sets the value while interactable.
#include <cstdint>

#include "engine/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable,
               public IPointerDownHandler,
               public IDragHandler,
               public IInitializePotentialDragHandler {
 public:
  static void Describe(TypeDescription& t);

  UiEvent<float> onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;

  float MinValue() const { return min_; }
  void MinValue(float v) {
    min_ = v;
    Set(value_, true);
  }
  float MaxValue() const { return max_; }
  void MaxValue(float v) {
    max_ = v;
    Set(value_, true);
  }
  bool WholeNumbers() const { return whole_; }
  void WholeNumbers(bool w) {
    whole_ = w;
    Set(value_, true);
  }

  float Value() const { return value_; }
  // Clamped to the range (rounded for whole numbers); handlers run when it changes.
  void Value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float NormalizedValue() const;
  void NormalizedValue(float n);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void OnBegin() override { UpdateVisuals(); }

 private:
  void Set(float v, bool notify);
  void FromPointer(const PointerEventData& e);
  void UpdateVisuals();
  int Axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
  }
  bool Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  }

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace engine
