/*
 * Checks the rectangles that layout groups give their children. The tests build a container with
 * the fixture's panels, set spacing, padding and size options, and compare results in screen
 * coordinates, where y grows upwards. Children are moved by a layout pass, which comes with a
 * frame or is forced through the canvas, while grid counts and preferred sizes can be asked for
 * without one. Stacking goes downwards, so a child's y is the container's top minus what lies
 * above it and minus its own height.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace vorlane::testing {
namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  engine::Rect RectOf(engine::GameObject* o) {
    return o->GetComponent<engine::RectTransform>()->ScreenRect();
  }
};

TEST_F(LayoutGroupTest, a_grid_fills_rows_from_the_top_left_with_spacing_and_padding) {
  engine::GameObject* grid = Panel("Inventory", {0, 0, 330, 400});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = {100, 50};
  layout->spacing = {10, 5};
  // Padding runs left, right, top, bottom: the columns start at x 5 and the first row's top is 400
  // - 10 = 390.
  layout->padding = {5, 5, 10, 10};
  std::vector<engine::GameObject*> slots;
  for (int i = 0; i < 5; ++i) slots.push_back(Panel("Slot" + std::to_string(i), {0, 0, 1, 1}, grid));
  // An inactive child takes no cell, so four slots are laid out.
  slots[4]->SetActive(false);

  Frames(1);

  // Inside the padding 320 pixels remain, which 3 cells of 100 and 2 gaps of 10 fill exactly. The
  // fourth slot opens a second row at 340 - 5 - 50 = 285, and the preferred height is 10 + 50 + 5
  // + 50 + 10 = 125.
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
  layout->constraintCount = 2;
  for (int i = 0; i < 3; ++i) Panel("Cell", {0, 0, 1, 1}, grid);
  // Three cells in 2 columns need a second row, which stays half empty.
  EXPECT_EQ(layout->GridSize(3), glm::ivec2(2, 2));
}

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
  skipped->AddComponent<engine::LayoutElement>()->ignoreLayout = true;

  engine::Canvas::ForceUpdateCanvases();

  // The widths and the gap take 50 + 10 + 90 = 150 of the 400 pixels. The spare 250 goes to B, the
  // one laid out child with a flexible width, so B is 340 wide from x 60. The badge takes neither
  // width nor a gap.
  EXPECT_EQ(RectOf(a), (engine::Rect{0, 0, 50, 40}));
  EXPECT_EQ(RectOf(b), (engine::Rect{60, 0, 340, 40}));
  EXPECT_EQ(RectOf(skipped).width, 7);
}

TEST_F(LayoutGroupTest, a_vertical_group_stacks_active_children_by_preferred_heights_from_the_top) {
  engine::GameObject* list = Panel("List", {0, 0, 300, 400});
  auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
  layout->padding = {10, 20, 5, 0};
  layout->spacing = 8;
  layout->childControlWidth = true;
  layout->childControlHeight = true;
  layout->childForceExpandHeight = false;
  engine::GameObject* a = Panel("A", {0, 0, 100, 10}, list);
  a->AddComponent<engine::LayoutElement>()->preferredHeight = 50;
  engine::GameObject* hidden = Panel("Hidden", {0, 0, 100, 70}, list);
  hidden->SetActive(false);
  engine::GameObject* b = Panel("B", {0, 0, 100, 30}, list);
  engine::GameObject* skipped = Panel("Badge", {0, 0, 7, 7}, list);
  skipped->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
  engine::GameObject* rest = Panel("Rest", {0, 0, 100, 10}, list);
  rest->AddComponent<engine::LayoutElement>()->flexibleHeight = 1;
  // The width is the widest child's 100 plus 10 and 20 of padding. The hidden child and the badge
  // add neither height nor spacing, and B, which has no layout element, counts with its own height
  // of 30.
  EXPECT_EQ(layout->PreferredSize(), glm::vec2(130, 5 + 50 + 8 + 30 + 8 + 10));

  engine::Canvas::ForceUpdateCanvases();

  // From the top: 400 - 5 - 50 = 345, then 345 - 8 - 30 = 307. The preferred height of 111 leaves
  // 289 spare, which Rest gets on top of its own 10, so it is 299 high.
  EXPECT_EQ(RectOf(a), (engine::Rect{10, 345, 270, 50}));
  EXPECT_EQ(RectOf(b), (engine::Rect{10, 307, 270, 30}));
  EXPECT_EQ(RectOf(rest), (engine::Rect{10, 0, 270, 299})) << "the spare height goes to the flexible child";
  EXPECT_EQ(RectOf(skipped).height, 7);
}

TEST_F(LayoutGroupTest, a_vertical_group_without_size_control_keeps_sizes_and_aligns_the_block) {
  engine::GameObject* list = Panel("List", {0, 0, 200, 200});
  auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  engine::GameObject* a = Panel("A", {0, 0, 100, 40}, list);
  engine::GameObject* b = Panel("B", {0, 0, 60, 40}, list);
  // With expansion off the gap stays at 10, so the block is 40 + 10 + 40 = 90 high and its lower
  // edge lies at (200 - 90) / 2 = 55.
  layout->childForceExpandHeight = false;
  Frames(1);
  // The 90-high block sits in the middle, each child centred across.
  EXPECT_EQ(RectOf(a), (engine::Rect{50, 105, 100, 40}));
  EXPECT_EQ(RectOf(b), (engine::Rect{70, 55, 60, 40}));
}

// A scroll list of foldable sections: the list's rows are sections that are layout groups
// themselves (a header over a group of rows), and the list's content fits their height.
TEST_F(LayoutGroupTest, nested_vertical_groups_ask_for_their_rows_and_a_fitted_content_follows_a_fold) {
  engine::GameObject* view = Panel("View", {0, 0, 200, 300});
  engine::GameObject* content = Panel("Content", {0, 0, 200, 300}, view);
  auto* contentRect = content->GetComponent<engine::RectTransform>();
  // Anchors and pivot sit on the view's top edge, so a change of height moves the bottom edge and
  // leaves the top in place.
  contentRect->anchorMin = {0, 1};
  contentRect->anchorMax = {1, 1};
  contentRect->pivot = {0.5f, 1};
  contentRect->anchoredPosition = {0, 0};
  contentRect->sizeDelta = {0, 300};
  content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
  // Groups made here control both sizes of their children, so the 10 x 10 given to the sections
  // below is replaced by the layout.
  auto stack = [](engine::GameObject* o, float spacing) {
    auto* group = o->AddComponent<engine::VerticalLayoutGroup>();
    group->spacing = spacing;
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = false;
  };
  stack(content, 0);
  engine::GameObject* first = Panel("First", {0, 0, 10, 10}, content);
  stack(first, 4);
  engine::GameObject* firstHeader = Panel("Header", {0, 0, 200, 40}, first);
  engine::GameObject* rows = Panel("Rows", {0, 0, 200, 0}, first);
  stack(rows, 2);
  std::vector<engine::GameObject*> row;
  for (int i = 0; i < 3; ++i) row.push_back(Panel("Row", {0, 0, 200, 20}, rows));
  engine::GameObject* second = Panel("Second", {0, 0, 10, 10}, content);
  stack(second, 4);
  engine::GameObject* secondHeader = Panel("Header", {0, 0, 200, 40}, second);

  engine::Canvas::ForceUpdateCanvases();

  // Rows: 3 x 20 + 2 x 2 = 64; the first section 40 + 4 + 64 = 108; the content 108 + 40.
  EXPECT_EQ(RectOf(content), (engine::Rect{0, 152, 200, 148}));
  // Down from the view's top at 300: the header ends at 260, a gap of 4 follows, and the first row
  // runs from 256 to 236. Two steps of 22 lead to 192, where the second section begins.
  EXPECT_EQ(RectOf(firstHeader), (engine::Rect{0, 260, 200, 40}));
  EXPECT_EQ(RectOf(row[0]), (engine::Rect{0, 236, 200, 20}));
  EXPECT_EQ(RectOf(row[2]), (engine::Rect{0, 192, 200, 20}));
  EXPECT_EQ(RectOf(secondHeader), (engine::Rect{0, 152, 200, 40}));

  // Folded, the first section is its header alone and the next one moves up under it.
  rows->SetActive(false);
  // With one active child left, the first section loses its spacing of 4 as well as the rows. The
  // content is 40 + 40 = 80 high, so its bottom rises to 300 - 80 = 220, here through ordinary
  // frames instead of a forced update.
  Frames(2);
  EXPECT_EQ(RectOf(content), (engine::Rect{0, 220, 200, 80}));
  EXPECT_EQ(RectOf(secondHeader), (engine::Rect{0, 220, 200, 40}));
}

}  // namespace
}  // namespace vorlane::testing
