// A scroll view moved by its normalised position, by drags with inertia and elastic edges, and
// by a scrollbar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiFixture.h"

namespace vorlane::testing {
namespace {

// The content hangs 300 below the view's lower edge when the list is at its top, and y 0 means it
// is scrolled to the end. Tests read the content's screen rectangle to see where it really is.
class ScrollRectTest : public UiFixture {
 protected:
  engine::Rect RectOf(engine::GameObject* o) {
    return o->GetComponent<engine::RectTransform>()->ScreenRect();
  }
  ScrollRectTest() {
    view = Panel("List", {0, 0, 200, 100});
    scroll = view->AddComponent<engine::ScrollRect>();
    content = Panel("Content", {0, -300, 200, 400}, view);  // top aligned with the view's
    // The view has to be told which child it scrolls; being a child alone is not what the fixture
    // relies on.
    scroll->content = content->GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    // The listener writes into the fixture, so the order of the values in seen is the order of the
    // changes.
    scroll->onValueChanged.AddListener([this](glm::vec2 n) { seen.push_back(n.y); });
  }
  engine::GameObject* view = nullptr;
  engine::GameObject* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  std::vector<float> seen;
};

TEST_F(ScrollRectTest, the_normalised_position_runs_from_the_bottom_to_the_top_of_the_content) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  // Going from 1 to 0 lifts the content by its full 300 of travel, from -300 to 0.
  scroll->VerticalNormalizedPosition(0);
  EXPECT_EQ(RectOf(content).y, 0);
  scroll->VerticalNormalizedPosition(0.5f);
  EXPECT_EQ(RectOf(content).y, -150);
  EXPECT_THAT(seen, ::testing::ElementsAre(0.0f, 0.5f));
}

TEST_F(ScrollRectTest, dragging_moves_the_content_and_inertia_carries_it_on_within_the_clamp) {
  // Clamped keeps the content from passing either edge, so the glide after the release may end at
  // 0 but not above it.
  scroll->movementType = engine::MovementType::Clamped;
  auto& events = Events();
  events.PointerDown({100, 50});
  for (int i = 1; i <= 3; ++i) {
    events.PointerMove({100, 50 + 20.0f * i});
    // Time has to pass between the moves for the drag to have a speed at the release.
    Frames(1, 0.02f);
  }
  events.PointerUp({100, 110});
  // The drag starts where the pointer passed the threshold (at 70), so the content moved 40.
  EXPECT_FLOAT_EQ(RectOf(content).y, -260);
  EXPECT_GT(scroll->Velocity().y, 0);

  Frames(300, 0.02f);
  EXPECT_GT(RectOf(content).y, -260) << "carried on after the release";
  EXPECT_LE(RectOf(content).y, 0);
  EXPECT_EQ(scroll->Velocity().y, 0) << "and came to rest";

  // Far more than the remaining way in one frame, to reach the edge in a single step.
  scroll->Velocity({0, 100000});
  Frames(1, 0.02f);
  EXPECT_FLOAT_EQ(RectOf(content).y, 0) << "stopped at the bottom edge";
  EXPECT_EQ(scroll->Velocity().y, 0);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, an_elastic_view_dragged_past_its_edge_follows_at_half_pace_and_springs_back) {
  Events().PointerDown({100, 50});
  Events().PointerMove({100, 40});  // passes the threshold going down
  Events().PointerMove({100, 0});   // 40 more: the content's top would leave the view's top by 40
  // Past the edge the content follows at half the pointer's way: 40 down moves it 20, from -300 to
  // -320.
  EXPECT_FLOAT_EQ(RectOf(content).y, -320);
  Events().PointerUp({100, 0});

  // Nothing pulls the content back until frames run after the release.
  Frames(120, 0.02f);

  EXPECT_FLOAT_EQ(RectOf(content).y, -300);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, a_scrollbar_follows_the_view_and_moves_it) {
  engine::GameObject* bar_object = Panel("Bar", {200, 0, 10, 100});
  auto* bar = bar_object->AddComponent<engine::Scrollbar>();
  scroll->verticalScrollbar = bar;
  // The bar takes its value and size from the view during a frame, so one runs before they are
  // read.
  Frames(1);
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  EXPECT_FLOAT_EQ(bar->Size(), 0.25f);

  // Setting the bar moves the view at once; 0 is the bottom of the list, as in the view's own
  // position.
  bar->Value(0);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace vorlane::testing
