/*
 * Lays the content's children out as pages of one view each and moves the content so that the
 * wanted page fills the view. SetPagePositions stores one content position per page, and jumping,
 * gliding and the nearest-page search all read that list, so it has to run before them. A glide is
 * only a target and a switch, which OnFrame works off step by step. Drag events stop a running
 * glide, measure the swipe and start a new glide on release.
 */
#include "hud/journal/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hud/journal/NotePageButton.h"

ENGINE_REGISTER(ScrollSnapRect);

void ScrollSnapRect::Describe(engine::TypeDescription& t) {
  t.Field("startingPage", &ScrollSnapRect::startingPage);
  t.Field("fastSwipeThresholdTime", &ScrollSnapRect::fastSwipeThresholdTime);
  t.Field("fastSwipeThresholdDistance", &ScrollSnapRect::fastSwipeThresholdDistance);
  t.Field("decelerationRate", &ScrollSnapRect::decelerationRate);
  t.Field("noteWindow", &ScrollSnapRect::noteWindow);
  t.Field("_buttonContainer", &ScrollSnapRect::_buttonContainer);
  t.Field("_counter", &ScrollSnapRect::_counter);
  t.Method("NextScreen", &ScrollSnapRect::NextScreen);
  t.Method("PreviousScreen", &ScrollSnapRect::PreviousScreen);
  t.Method("Init", &ScrollSnapRect::Init);
}

void ScrollSnapRect::OnCreate() { TakeInstance(); }

void ScrollSnapRect::OnRemove() { ReleaseInstance(); }

void ScrollSnapRect::OnBegin() {
  _scrollRectComponent = gameObject().GetComponent<engine::ScrollRect>();
  _scrollRectRect = gameObject().GetComponent<engine::RectTransform>();
  engine::ScrollRect* scroll = _scrollRectComponent.Get();
  // Without its view and content the pager has nothing to page.
  if (scroll == nullptr || _scrollRectRect.Get() == nullptr || scroll->content.Get() == nullptr) return;
  _container = scroll->content.Get();
  // Counted before SetPagePositions, which sizes the content from this number before it counts
  // again.
  _pageCount = static_cast<int32_t>(_container->gameObject().ChildCount());
  // Exactly one direction must be on; both or neither is reported and treated as horizontal.
  if (scroll->horizontal && !scroll->vertical) {
    _horizontal = true;
  } else if (!scroll->horizontal && scroll->vertical) {
    _horizontal = false;
  } else {
    engine::Report(engine::LogLevel::Warning, kDirectionWarning);
    _horizontal = true;
  }
  _lerp = false;
  SetPagePositions();
  SetPage(startingPage);
  SelectButton(startingPage);
  ShowCounter();
  // From here on Init may act; before this the view and content are not yet known.
  flag = true;
}

glm::vec2 ScrollSnapRect::ContentPosition() const {
  const engine::RectTransform* content = _container.Get();
  return content ? content->anchoredPosition : glm::vec2(0, 0);
}

void ScrollSnapRect::MoveContent(const glm::vec2& position) {
  if (engine::RectTransform* content = _container.Get()) content->anchoredPosition = position;
}

void ScrollSnapRect::ShowCounter() {
  // Pages count from 0 inside and from 1 on screen: page 0 of 5 shows "1/5".
  if (engine::Text* counter = _counter.Get())
    counter->text = std::to_string(_currentPage + 1) + "/" + std::to_string(_pageCount);
}

void ScrollSnapRect::SetPagePositions() {
  engine::RectTransform* view = _scrollRectRect.Get();
  engine::ScrollRect* scroll = _scrollRectComponent.Get();
  if (view == nullptr || scroll == nullptr || _container.Get() == nullptr) return;
  const engine::Rect viewRect = view->rect();
  // The fraction is dropped: a view 800.6 wide has pages of 800.
  const auto pageSize = static_cast<int32_t>(_horizontal ? viewRect.width : viewRect.height);
  _fastSwipeThresholdMaxLimit = pageSize;
  const auto length = static_cast<float>(_pageCount * pageSize);
  _container->sizeDelta = _horizontal ? glm::vec2(length, 0) : glm::vec2(0, length);
  if (scroll->content.Get() == nullptr) return;
  _container = scroll->content.Get();
  _pageCount = static_cast<int32_t>(_container->gameObject().ChildCount());
  const engine::Rect contentRect = _container->rect();
  const auto halfWidth = static_cast<int32_t>(contentRect.width) / 2;
  const auto halfHeight = static_cast<int32_t>(contentRect.height) / 2;
  // Page sizes and halves are whole numbers.
  const int32_t halfPage = pageSize / 2;
  // This moves the content away from the page shown, so callers follow up with SetPage or
  // LerpToPage.
  _container->anchoredPosition = {static_cast<float>(halfWidth), static_cast<float>(halfHeight)};
  _pagePositions.clear();
  const engine::GameObject& pages = _container->gameObject();
  // Pages are placed around the content's middle. Three horizontal pages of 800 in a content 2400
  // wide have halves of 1200 and 400, so they sit at x = -800, 0 and 800. Vertical pages run
  // downwards instead: three of 600 in a height of 1800 sit at y = 600, 0 and -600.
  for (int32_t i = 0; i < _pageCount; ++i) {
    const auto offset = static_cast<float>(i * pageSize);
    const glm::vec2 placed = _horizontal
                                 ? glm::vec2(static_cast<float>(halfPage - halfWidth) + offset, 0.0f)
                                 : glm::vec2(0.0f, static_cast<float>(halfHeight - halfPage) - offset);
    engine::GameObject* child = pages.Child(static_cast<size_t>(i));
    if (auto* page = child ? child->GetComponent<engine::RectTransform>() : nullptr)
      page->anchoredPosition = placed;
    // The content must move against a page's offset to bring it into view, hence the minus: the
    // page at 800 needs the content at -800. A child without a rectangle still gets an entry,
    // which keeps list index and page number equal.
    _pagePositions.push_back(-placed);
  }
}

// With three pages, 5 becomes 2 and -1 becomes 0. The empty check comes first because std::clamp
// must not be given an upper bound of -1 below its lower bound of 0.
bool ScrollSnapRect::Clamp(int32_t& page) const {
  if (_pagePositions.empty()) return false;
  page = std::clamp(page, 0, static_cast<int32_t>(_pagePositions.size()) - 1);
  return true;
}

void ScrollSnapRect::SetPage(int32_t page) {
  if (!Clamp(page)) return;
  MoveContent(_pagePositions[static_cast<size_t>(page)]);
  _currentPage = page;
}

void ScrollSnapRect::LerpToPage(int32_t page) {
  if (!Clamp(page)) return;
  _lerpTo = _pagePositions[static_cast<size_t>(page)];
  _lerp = true;
  // The current page changes when the glide starts, not when it ends, so a second NextScreen
  // during a glide goes one page further.
  _currentPage = page;
  ShowCounter();
}

void ScrollSnapRect::NextScreen() { LerpToPage(_currentPage + 1); }

void ScrollSnapRect::PreviousScreen() { LerpToPage(_currentPage - 1); }

void ScrollSnapRect::OnFrame() {
  if (!_lerp) return;
  // Each frame covers a share of the distance left: at rate 10 and 0.02 s that is a fifth. The cap
  // of 1 makes a long frame land on the target instead of beyond it.
  const float step = std::min(decelerationRate * engine().Time().DeltaTime(), 1.0f);
  const glm::vec2 position = ContentPosition();
  const glm::vec2 moved = position + (_lerpTo - position) * step;
  const glm::vec2 left = _lerpTo - moved;
  // Moving by shares slows down without quite arriving, so the last half unit (0.5 squared is
  // 0.25) is jumped. Clearing the velocity keeps leftover scrolling from carrying the content off
  // the page.
  if (left.x * left.x + left.y * left.y < kSnapDistanceSquared) {
    MoveContent(_lerpTo);
    _lerp = false;
    if (engine::ScrollRect* scroll = _scrollRectComponent.Get()) scroll->Velocity({0, 0});
  } else {
    MoveContent(moved);
  }
}

int32_t ScrollSnapRect::GetNearestPage() const {
  const glm::vec2 position = ContentPosition();
  int32_t nearest = _currentPage;
  float best = 0;
  for (size_t i = 0; i < _pagePositions.size(); ++i) {
    const glm::vec2 d = position - _pagePositions[i];
    const float distance = d.x * d.x + d.y * d.y;
    // The strict comparison gives a tie to the lower page. Without positions the current page is
    // returned.
    if (i == 0 || distance < best) {
      best = distance;
      nearest = static_cast<int32_t>(i);
    }
  }
  return nearest;
}

void ScrollSnapRect::SelectButton(int32_t page) {
  engine::GameObject* container = _buttonContainer.Get();
  if (container == nullptr) return;
  for (engine::Toggle* toggle : container->GetComponentsInChildren<engine::Toggle>()) {
    const auto* button = toggle->gameObject().GetComponent<NotePageButton>();
    // The button's numberPage is compared with the page index, so it counts from 0 too.
    if (button && button->numberPage == page) toggle->IsOn(true);
  }
}

void ScrollSnapRect::Init() {
  if (!flag) return;
  startingPage = 0;
  SetPagePositions();
  SetPage(0);
  SelectButton(0);
}

void ScrollSnapRect::OnBeginDrag(engine::PointerEventData&) {
  // A glide left running would pull the content against the drag.
  _lerp = false;
  _dragging = false;
}

void ScrollSnapRect::OnDrag(engine::PointerEventData&) {
  // Only the first move of a drag records time and place, so the swipe is measured from there.
  if (_dragging) return;
  _dragging = true;
  _timeStamp = engine().Time().UnscaledNow();
  _startPosition = ContentPosition();
}

void ScrollSnapRect::OnEndDrag(engine::PointerEventData&) {
  const glm::vec2 position = ContentPosition();
  // Going forward moves the content left or up, so x falls or y rises; either way a positive swipe
  // means the next page.
  const float swipe = _horizontal ? _startPosition.x - position.x : position.y - _startPosition.y;
  // With the default limits and pages of 800, a swipe of 150 in 0.2 s turns the page. The same 150
  // in 0.5 s goes to the nearest page, which is the one it started on. Unscaled time keeps the
  // limit independent of the game's time scale.
  const bool fast = engine().Time().UnscaledNow() - _timeStamp < fastSwipeThresholdTime &&
                    std::abs(swipe) > static_cast<float>(fastSwipeThresholdDistance) &&
                    std::abs(swipe) < static_cast<float>(_fastSwipeThresholdMaxLimit);
  if (fast) {
    LerpToPage(swipe > 0 ? _currentPage + 1 : _currentPage - 1);
  } else {
    LerpToPage(GetNearestPage());
  }
  _dragging = false;
  SelectButton(_currentPage);
  ShowCounter();
}
