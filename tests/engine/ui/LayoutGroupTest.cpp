/*
 * Checks where layout groups place their children and how a scroll view moves its content, by
 * comparing screen rectangles. Groups are set up first and then laid out by running a frame or by
 * forcing the canvases to update; only then are the rectangles read. The scroll tests build on the
 * same fixture and drive the view by its position, by pointer drags and by a scrollbar. Screen y
 * grows upwards, so rows further down have smaller y.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiFixture.h"
#include "support/CallRecorder.h"

namespace vorlane::testing {
namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  engine::Rect RectOf(engine::GameObject* o) {
    return o->GetComponent<engine::RectTransform>()->ScreenRect();
  }
};

// Padding 5 + 5 leaves 320 of the 330 width, which holds three cells of 100 with two gaps of 10.
// The top row is at 400 - 10 - 50 = 340 and the next one at 340 - 50 - 5 = 285; the third column
// starts at 5 + 2 * 110 = 225. The preferred size adds up the same way: 300 + 20 + 10 wide and 100
// + 5 + 20 high.
TEST_F(LayoutGroupTest, a_grid_fills_rows_from_the_top_left_with_spacing_and_padding) {
  engine::GameObject* grid = Panel("Inventory", {0, 0, 330, 400});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = {100, 50};
  layout->spacing = {10, 5};
  layout->padding = {5, 5, 10, 10};
  std::vector<engine::GameObject*> slots;
  for (int i = 0; i < 5; ++i) slots.push_back(Panel("Slot" + std::to_string(i), {0, 0, 1, 1}, grid));
  slots[4]->SetActive(false);

  Frames(1);

  EXPECT_EQ(layout->GridSize(4), glm::ivec2(3, 2));
  EXPECT_EQ(RectOf(slots[0]), (engine::Rect{5, 340, 100, 50}));
  EXPECT_EQ(RectOf(slots[2]), (engine::Rect{225, 340, 100, 50}));
  EXPECT_EQ(RectOf(slots[3]), (engine::Rect{5, 285, 100, 50}));
  EXPECT_EQ(layout->PreferredSize(), glm::vec2(330, 125));
}

TEST_F(LayoutGroupTest, a_grid_with_a_fixed_column_count_ignores_its_width) {
  engine::GameObject* grid = Panel("Craft", {0, 0, 1000, 400});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->constraint = engine::GridConstraint::FixedColumnCount;
  // Two columns are kept although the panel is 1000 wide, so three cells need a second row.
  layout->constraintCount = 2;
  for (int i = 0; i < 3; ++i) Panel("Cell", {0, 0, 1, 1}, grid);
  EXPECT_EQ(layout->GridSize(3), glm::ivec2(2, 2));
}

// A keeps its 50, the gap takes 10, and B, the only child with a flexible width, fills the
// remaining 340 of 400. Both are stretched to the row's height of 40.
TEST_F(LayoutGroupTest, a_horizontal_group_shares_spare_width_by_flexible_widths) {
  engine::GameObject* row = Panel("Tabs", {0, 0, 400, 40});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childControlWidth = true;
  layout->childControlHeight = true;
  layout->spacing = 10;
  engine::GameObject* a = Panel("A", {0, 0, 50, 10}, row);
  engine::GameObject* b = Panel("B", {0, 0, 90, 10}, row);
  auto* grow = b->AddComponent<engine::LayoutElement>();
  grow->flexibleWidth = 1;
  engine::GameObject* skipped = Panel("Badge", {0, 0, 7, 7}, row);
  // An ignored child keeps its own size and takes neither width nor a gap from the others.
  skipped->AddComponent<engine::LayoutElement>()->ignoreLayout = true;

  // Lays the row out at once, without running a frame.
  engine::Canvas::ForceUpdateCanvases();

  EXPECT_EQ(RectOf(a), (engine::Rect{0, 0, 50, 40}));
  EXPECT_EQ(RectOf(b), (engine::Rect{60, 0, 340, 40}));
  EXPECT_EQ(RectOf(skipped).width, 7);
}

// A view 100 high over content 400 high, which leaves 300 to scroll: the content's y runs from
// -300 at the top of the list to 0 at its bottom.
class ScrollRectTest : public LayoutGroupTest {
 protected:
  ScrollRectTest() {
    view = Panel("List", {0, 0, 200, 100});
    scroll = view->AddComponent<engine::ScrollRect>();
    content = Panel("Content", {0, -300, 200, 400}, view);  // top aligned with the view's
    scroll->content = content->GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    // Keeps only the vertical part, as horizontal scrolling is off.
    scroll->onValueChanged.AddListener([this](glm::vec2 n) { seen.push_back(n.y); });
  }
  engine::GameObject* view = nullptr;
  engine::GameObject* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  std::vector<float> seen;
};

// The content's y is -300 times the position, so 0.5 gives -150. Each assignment tells the
// listeners once; reading the position tells them nothing.
TEST_F(ScrollRectTest, the_normalised_position_runs_from_the_bottom_to_the_top_of_the_content) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
  scroll->VerticalNormalizedPosition(0);
  EXPECT_EQ(RectOf(content).y, 0);
  scroll->VerticalNormalizedPosition(0.5f);
  EXPECT_EQ(RectOf(content).y, -150);
  EXPECT_THAT(seen, ::testing::ElementsAre(0.0f, 0.5f));
}

TEST_F(ScrollRectTest, dragging_moves_the_content_and_inertia_carries_it_on_within_the_clamp) {
  scroll->movementType = engine::MovementType::Clamped;
  auto& events = Events();
  events.PointerDown({100, 50});
  // A frame runs after each move so that the view can measure a speed from the drag; without time
  // passing there would be nothing to carry on.
  for (int i = 1; i <= 3; ++i) {
    events.PointerMove({100, 50 + 20.0f * i});
    Frames(1, 0.02f);
  }
  events.PointerUp({100, 110});
  // The drag starts where the pointer passed the threshold (at 70), so the content moved 40.
  EXPECT_FLOAT_EQ(RectOf(content).y, -260);
  EXPECT_GT(scroll->Velocity().y, 0);

  // Six seconds, long enough for the speed to die away completely.
  Frames(300, 0.02f);
  EXPECT_GT(RectOf(content).y, -260) << "carried on after the release";
  EXPECT_LE(RectOf(content).y, 0);
  EXPECT_EQ(scroll->Velocity().y, 0) << "and came to rest";

  // At this speed one frame of 0.02 s would carry the content 2000 units, far past the edge; the
  // clamp has to stop it and clear the speed too.
  scroll->Velocity({0, 100000});
  Frames(1, 0.02f);
  EXPECT_FLOAT_EQ(RectOf(content).y, 0) << "stopped at the bottom edge";
  EXPECT_EQ(scroll->Velocity().y, 0);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

// The content starts at its top edge, so a downward drag pulls it out of range at once. The 40
// units after the threshold count half: -300 - 20 = -320.
TEST_F(ScrollRectTest, an_elastic_view_dragged_past_its_edge_follows_at_half_pace_and_springs_back) {
  Events().PointerDown({100, 50});
  Events().PointerMove({100, 40});  // passes the threshold going down
  Events().PointerMove({100, 0});   // 40 more: the content's top would leave the view's top by 40
  EXPECT_FLOAT_EQ(RectOf(content).y, -320);
  Events().PointerUp({100, 0});

  // The spring works over time, so 2.4 seconds pass before the content is expected back at -300.
  Frames(120, 0.02f);

  EXPECT_FLOAT_EQ(RectOf(content).y, -300);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, a_scrollbar_follows_the_view_and_moves_it) {
  engine::GameObject* bar_object = Panel("Bar", {200, 0, 10, 100});
  auto* bar = bar_object->AddComponent<engine::Scrollbar>();
  scroll->verticalScrollbar = bar;
  Frames(1);
  EXPECT_FLOAT_EQ(bar->Value(), 1);
  // The handle shows the visible share, 100 of 400.
  EXPECT_FLOAT_EQ(bar->Size(), 0.25f);

  // Now the other direction: the bar is moved and the view follows without another frame.
  bar->Value(0);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace vorlane::testing
