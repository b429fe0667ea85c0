#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"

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
  layout->constraintCount = 2;
  for (int i = 0; i < 3; ++i) Panel("Cell", {0, 0, 1, 1}, grid);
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

  EXPECT_EQ(RectOf(a), (engine::Rect{0, 0, 50, 40}));
  EXPECT_EQ(RectOf(b), (engine::Rect{60, 0, 340, 40}));
  EXPECT_EQ(RectOf(skipped).width, 7);
}

}  // namespace
}  // namespace vorlane::testing
