#pragma once
// A paging scroll view: its content's children are pages one view wide (or tall); a drag ends
// gliding to the nearest page, a fast short swipe to the next or previous one, and the counter
// shows "page/pages". It works on the scroll view and rectangle of its own object.
#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class ScrollSnapRect : public engine::SingleInstance<ScrollSnapRect>,
                       public engine::IBeginDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IDragHandler {
 public:
  static constexpr std::string_view kDirectionWarning =
      "Confusing setting of horizontal/vertical direction. Default set to horizontal.";
  // A glide ends with a snap once the squared distance left is below this.
  static constexpr float kSnapDistanceSquared = 0.25f;

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnRemove() override;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  void SetPagePositions();
  // Both do nothing without pages.
  void SetPage(int32_t page);
  void LerpToPage(int32_t page);
  void NextScreen();
  void PreviousScreen();
  int32_t GetNearestPage() const;
  // Switches on the active page buttons under the button container that select the page.
  void SelectButton(int32_t page);
  // Back to the first page, once the view has set itself up.
  void Init();

  int32_t CurrentPage() const { return _currentPage; }
  int32_t PageCount() const { return _pageCount; }
  bool Gliding() const { return _lerp; }
  const std::vector<glm::vec2>& PagePositions() const { return _pagePositions; }
  bool Horizontal() const { return _horizontal; }

  int32_t startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;
  int32_t fastSwipeThresholdDistance = 100;
  float decelerationRate = 10;
  engine::Ref<engine::GameObject> noteWindow;
  engine::Ref<engine::GameObject> _buttonContainer;
  engine::Ref<engine::Text> _counter;

 private:
  // The content's position of the page, clamped; false without pages.
  bool Clamp(int32_t& page) const;
  void ShowCounter();
  glm::vec2 ContentPosition() const;
  void MoveContent(const glm::vec2& position);

  int32_t _fastSwipeThresholdMaxLimit = 0;
  engine::Ref<engine::ScrollRect> _scrollRectComponent;
  engine::Ref<engine::RectTransform> _scrollRectRect;
  engine::Ref<engine::RectTransform> _container;
  bool _horizontal = true;
  int32_t _pageCount = 0;
  int32_t _currentPage = 0;
  bool _lerp = false;
  glm::vec2 _lerpTo{0, 0};
  std::vector<glm::vec2> _pagePositions;
  bool _dragging = false;
  float _timeStamp = 0;
  glm::vec2 _startPosition{0, 0};
  bool flag = false;
};
