// The journal's paging view: page positions, swipes fast and slow, the glide, the counter, the
// page buttons, and a view missing its parts.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hud/journal/NotePageButton.h"
#include "hud/journal/ScrollSnapRect.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// With the glide's rate of ten, a frame of 0.05 s covers 10 * 0.05 = 0.5 of the way left, which
// gives the glide tests round numbers.
constexpr float kFrame = 0.05f;

class ScrollSnapRectTest : public EngineFixture {
 protected:
  // "NotesScrollView", pages 400 wide (or tall), the counter and, when asked, page buttons.
  ScrollSnapRect& View(int pages, bool horizontal = true, bool vertical = false, int buttons = 0) {
    window = engine::GameObject::Create("NotesWindow");
    // The whole window stays inactive until the content, pages, counter and buttons are wired,
    // because the paging view and the page buttons look for their parts when they start.
    window->SetActive(false);
    engine::GameObject* object = engine::GameObject::Create("NotesScrollView", window);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {400, 400};
    scroll = object->AddComponent<engine::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
    // Unrestricted movement without inertia keeps the scroll rect from pulling the content back or
    // letting it coast, so the positions checked come from the paging view's glide and from Swipe.
    scroll->movementType = engine::MovementType::Unrestricted;
    scroll->inertia = false;
    engine::GameObject* contentObject = engine::GameObject::Create("Content", object);
    content = contentObject->AddComponent<engine::RectTransform>();
    scroll->content = content;
    for (int i = 0; i < pages; ++i)
      engine::GameObject::Create("Page" + std::to_string(i), contentObject)
          ->AddComponent<engine::RectTransform>();
    snap = object->AddComponent<ScrollSnapRect>();
    counter = engine::GameObject::Create("Counter", window)->AddComponent<engine::Text>();
    snap->_counter = counter;
    engine::GameObject* row = engine::GameObject::Create("PageButtons", window);
    snap->_buttonContainer = row;
    for (int i = 0; i < buttons; ++i) {
      engine::GameObject* button = engine::GameObject::Create("Button" + std::to_string(i), row);
      auto* toggle = button->AddComponent<engine::Toggle>();
      // The buttons start switched off without a notification, so one found on later was switched
      // on by the paging view or by the test. Their page numbers count from 0.
      toggle->SetIsOnWithoutNotify(false);
      toggles.push_back(toggle);
      button->AddComponent<NotePageButton>()->numberPage = i;
    }
    window->SetActive(true);
    Frames(1, kFrame);
    return *snap;
  }
  // A drag of `distance` units against the page order, lasting `seconds`.
  void Swipe(float distance, float seconds) {
    engine::PointerEventData e;
    // Events go to the paging view directly, so the content has to be moved by hand between the
    // two OnDrag calls. The time passes after the move and before OnEndDrag, which makes `seconds`
    // the length of the whole drag.
    snap->OnBeginDrag(e);
    snap->OnDrag(e);
    // A positive distance leads to the next page: content moves left in a horizontal view and up
    // in a vertical one, the same way its page positions run.
    const glm::vec2 along = snap->Horizontal() ? glm::vec2(-distance, 0) : glm::vec2(0, distance);
    content->anchoredPosition += along;
    snap->OnDrag(e);
    // Rounded and not cut off, because a float quotient such as 0.2 / 0.05 may fall just below 4
    // and would lose a frame. A drag of 0.5 s runs ten frames.
    Frames(static_cast<int>(std::lround(seconds / kFrame)), kFrame);
    snap->OnEndDrag(e);
  }
  // Returns false if the view is still gliding after 200 frames, which is 10 s, so callers assert
  // on it before checking where the content came to rest.
  bool Glide() {
    return FramesUntil([&] { return !snap->Gliding(); }, 200, kFrame);
  }
  glm::vec2 Page(int page) const { return snap->PagePositions().at(static_cast<size_t>(page)); }

  platform::fakes::PlatformTestServices services;
  // View fills these pointers. They stay null in tests that build their own objects, and toggles
  // stays empty unless buttons were asked for.
  engine::GameObject* window = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  ScrollSnapRect* snap = nullptr;
  engine::Text* counter = nullptr;
  std::vector<engine::Toggle*> toggles;
};

TEST_F(ScrollSnapRectTest, pages_are_placed_one_view_apart_and_the_view_opens_on_the_first) {
  View(5);
  EXPECT_EQ(ScrollSnapRect::Instance(), snap);
  EXPECT_EQ(snap->PageCount(), 5);
  EXPECT_EQ(content->sizeDelta, glm::vec2(2000, 0));
  // These are positions of the content, not of the pages. Five pages of 400 make 2000, and page i
  // is shown with the content at 800 - 400 * i. Each page itself sits at the negated value: page 0
  // lies at -800, and moving the content to 800 brings it to the middle.
  const std::vector<glm::vec2> expected{{800, 0}, {400, 0}, {0, 0}, {-400, 0}, {-800, 0}};
  EXPECT_EQ(snap->PagePositions(), expected);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(content->gameObject()
                  .Child(static_cast<size_t>(i))
                  ->GetComponent<engine::RectTransform>()
                  ->anchoredPosition,
              -expected[static_cast<size_t>(i)])
        << "page " << i;
  EXPECT_EQ(content->anchoredPosition, Page(0));
  EXPECT_EQ(counter->text, "1/5");
}

TEST_F(ScrollSnapRectTest, a_vertical_view_stacks_its_pages_downwards) {
  View(3, false, true);
  EXPECT_FALSE(snap->Horizontal());
  // Three pages of 400 make 1200, this time in height. Page i is shown at y -400 + 400 * i, so the
  // content moves up as the page number grows.
  EXPECT_EQ(content->sizeDelta, glm::vec2(0, 1200));
  const std::vector<glm::vec2> expected{{0, -400}, {0, 0}, {0, 400}};
  EXPECT_EQ(snap->PagePositions(), expected);
}

TEST_F(ScrollSnapRectTest, a_view_scrolling_both_ways_warns_and_pages_horizontally) {
  View(3, true, true);
  EXPECT_TRUE(snap->Horizontal());
  EXPECT_TRUE(services.LogLines().Contains(ScrollSnapRect::kDirectionWarning));
}

struct SwipeCase {
  const char* what;
  float distance;
  float seconds;
  int page;
};

class ScrollSnapRectSwipeTest : public ScrollSnapRectTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(ScrollSnapRectSwipeTest, a_drag_ends_gliding_to_its_page) {
  View(5);
  // Starts from page 1, with the content at x 400, so there is a page on both sides to go to.
  snap->SetPage(1);
  Swipe(GetParam().distance, GetParam().seconds);
  // Gliding is expected even when the drag ends on the page it started from, since the content
  // still has to travel back.
  EXPECT_TRUE(snap->Gliding());
  EXPECT_EQ(snap->CurrentPage(), GetParam().page);
  EXPECT_EQ(counter->text, std::to_string(GetParam().page + 1) + "/5");
  ASSERT_TRUE(Glide());
  EXPECT_EQ(content->anchoredPosition, Page(GetParam().page));
}

// All start with the content at 400. The first case leaves it at 250, still nearest to page 1, so
// moving on to page 2 takes the fast rule; the same 150 units over 0.5 s stay on page 1. 250 units
// over 0.5 s leave it at 150, which is 150 from page 2 and 250 from page 1. A fast swipe must
// exceed 100 units and stay under a page: 780 units leave it at -380, only 20 from page 3, and the
// nearest page wins.
const SwipeCase kSwipes[] = {
    {"150 units in 0.2 s moves one page on", 150, 0.2f, 2},
    {"150 units back in 0.2 s moves one page back", -150, 0.2f, 0},
    {"150 units over 0.5 s snaps to the nearest page", 150, 0.5f, 1},
    {"a page long swipe is no fast swipe", 400, 0.1f, 2},
    {"250 units over 0.5 s snaps to the next page as the nearest", 250, 0.5f, 2},
    {"100 units is not beyond the fast distance", 100, 0.1f, 1},
    {"a swipe of almost two pages is no fast swipe", 780, 0.1f, 3},
};
// Cases are named by index, because gtest allows no blanks or dots in a test name. Inserting a
// case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Swipes, ScrollSnapRectSwipeTest, ::testing::ValuesIn(kSwipes),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ScrollSnapRectTest, a_fast_swipe_past_the_last_page_stays_on_it) {
  View(3);
  snap->SetPage(2);
  // A fast swipe asks for the page after the current one, here page 3 of 0 to 2, and the request
  // is held at the last page.
  Swipe(150, 0.1f);
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_EQ(counter->text, "3/3");
}

TEST_F(ScrollSnapRectTest, the_glide_closes_in_at_rate_ten_and_snaps_at_the_end) {
  View(5);
  // A leftover velocity, set so that the end of the glide can be seen to clear it; otherwise the
  // scroll rect could carry the content off its page.
  scroll->Velocity({30, 0});
  snap->NextScreen();
  Frames(1, kFrame);
  // From 800 towards 400, the first frame covers half of the 400 units and reaches 600, the second
  // half of the rest and reaches 500. Halving alone would not land on 400, so the end needs a snap
  // to the exact position.
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, 800 - 400 * 0.5f) << "half the way in a 0.05 s frame";
  Frames(1, kFrame);
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, 800 - 400 * 0.75f);
  ASSERT_TRUE(Glide());
  EXPECT_EQ(content->anchoredPosition, Page(1));
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 0));
  snap->PreviousScreen();
  ASSERT_TRUE(Glide());
  EXPECT_EQ(snap->CurrentPage(), 0);
}

TEST_F(ScrollSnapRectTest, lerping_to_a_page_before_the_first_glides_to_the_first) {
  View(5);
  snap->SetPage(3);
  // Page numbers outside the view are pulled to the nearest end: -3 becomes 0 here, and 9 becomes
  // 4 for SetPage below.
  snap->LerpToPage(-3);
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_EQ(counter->text, "1/5");
  ASSERT_TRUE(Glide());
  EXPECT_EQ(content->anchoredPosition, Page(0));
  snap->SetPage(9);
  EXPECT_EQ(snap->CurrentPage(), 4);
}

TEST_F(ScrollSnapRectTest, without_pages_setting_and_gliding_to_a_page_do_nothing) {
  View(0);
  EXPECT_TRUE(snap->PagePositions().empty());
  // The counter shows the current page plus one over the page count, without a special case for an
  // empty view.
  EXPECT_EQ(counter->text, "1/0");
  snap->SetPage(0);
  snap->LerpToPage(2);
  // Every way to change pages has to cope with an empty list of positions, including the swipe
  // below, which would otherwise look for the nearest of no pages.
  snap->NextScreen();
  EXPECT_FALSE(snap->Gliding());
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_EQ(snap->GetNearestPage(), 0);
  Swipe(150, 0.1f);
  EXPECT_FALSE(snap->Gliding());
}

// The object has a rect but no scroll rect, and so no content either. Each public step is called
// once, in the order of a page change and then a drag, and has to return without touching the
// absent parts.
TEST_F(ScrollSnapRectTest, a_view_without_its_scroll_rect_does_nothing) {
  engine::GameObject* object = engine::GameObject::Create("NotesScrollView");
  object->AddComponent<engine::RectTransform>();
  auto* lone = object->AddComponent<ScrollSnapRect>();
  Frames(1, kFrame);
  lone->SetPagePositions();
  lone->LerpToPage(1);
  lone->Init();
  engine::PointerEventData e;
  lone->OnBeginDrag(e);
  lone->OnDrag(e);
  lone->OnEndDrag(e);
  EXPECT_FALSE(lone->Gliding());
  EXPECT_EQ(lone->PageCount(), 0);
}

TEST_F(ScrollSnapRectTest, the_page_buttons_select_their_page_and_init_returns_to_the_first) {
  View(4, true, false, 4);
  EXPECT_TRUE(toggles[0]->IsOn()) << "the starting page's button";
  // Setting the value with a notification is what a click does: the button hears it and takes the
  // view to its own page number.
  toggles[2]->IsOn(true);
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_EQ(counter->text, "3/4");
  ASSERT_TRUE(Glide());
  EXPECT_EQ(content->anchoredPosition, Page(2));
  EXPECT_TRUE(content->gameObject().ActiveSelf());
  // Button 0 is still on, because no group ties the buttons together here. It is switched off
  // quietly so that Init has to switch it on again, and that change starts the glide back.
  toggles[0]->SetIsOnWithoutNotify(false);
  snap->Init();
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_TRUE(toggles[0]->IsOn());
  ASSERT_TRUE(Glide()) << "the first page's button glides there again";
  EXPECT_EQ(content->anchoredPosition, Page(0));
}

TEST_F(ScrollSnapRectTest, a_page_button_without_the_paging_view_does_nothing) {
  engine::GameObject* button = engine::GameObject::Create("Button");
  auto* toggle = button->AddComponent<engine::Toggle>();
  toggle->SetIsOnWithoutNotify(false);
  auto* page = button->AddComponent<NotePageButton>();
  page->numberPage = 2;
  // Both references stay empty when there is no paging view to be found. The page change is then
  // tried through the switch and by a direct call, so the check does not depend on a listener
  // being there.
  EXPECT_EQ(page->scrollSnap.Get(), nullptr);
  EXPECT_EQ(page->content.Get(), nullptr);
  toggle->IsOn(true);
  page->OnPage(true);
  EXPECT_TRUE(toggle->IsOn());
}

TEST_F(ScrollSnapRectTest, a_page_button_stops_listening_while_hidden) {
  View(4, true, false, 2);
  // Lets any glide from opening finish first, so the hidden button is the one thing that could
  // still change the page.
  ASSERT_TRUE(Glide());
  toggles[1]->gameObject().SetActive(false);
  // The switch itself still changes while hidden, but its page button no longer listens, so the
  // view stays on page 0.
  toggles[1]->IsOn(true);
  EXPECT_EQ(snap->CurrentPage(), 0);
}

}  // namespace
}  // namespace vorlane::testing
