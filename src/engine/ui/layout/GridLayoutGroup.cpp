/*
 * Works out how many columns and rows the children need, then places each in a cell of the same
 * size. SetLayout and PreferredSize both take their counts from GridSize, so the size asked for
 * matches the placing. In the flexible case the counts depend on the rectangle's current width, so
 * a new width can change the preferred height.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::Describe(TypeDescription& t) {
  LayoutGroup::Describe(t);
  t.Field("cellSize", &GridLayoutGroup::cellSize);
  t.Field("spacing", &GridLayoutGroup::spacing);
  t.Field("startCorner", &GridLayoutGroup::startCorner);
  t.Field("startAxis", &GridLayoutGroup::startAxis);
  t.Field("constraint", &GridLayoutGroup::constraint);
  t.Count("constraintCount", &GridLayoutGroup::constraintCount);
}
ENGINE_REGISTER(GridLayoutGroup);

// Both counts come out at least 1, whatever the child count or constraintCount, so SetLayout can
// divide by them.
glm::ivec2 GridLayoutGroup::GridSize(int32_t count) const {
  count = std::max(count, 0);
  const int32_t fixed = std::max(constraintCount, 1);
  int32_t columns = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    columns = fixed;
  } else if (constraint == GridConstraint::FixedRowCount) {
    // Rounds up: 7 children in 3 fixed rows give (7 + 2) / 3 = 3 columns.
    columns = std::max(1, (count + fixed - 1) / fixed);
  } else {
    float width = 0;
    if (RectTransform* own = gameObject().GetComponent<RectTransform>()) width = own->ScreenRect().width;
    width -= static_cast<float>(padding.left + padding.right);
    float step = cellSize.x + spacing.x;
    // The last column has no gap after it, hence the added spacing: width 320, cell 100 and
    // spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps rounding error from losing a column
    // that just fits; a step of zero or less gives one column.
    columns =
        step > 0 ? std::max(1, static_cast<int32_t>(std::floor((width + spacing.x + 0.001f) / step))) : 1;
  }
  // Leaves out columns that would stay empty: 2 children under a fixed count of 5 make 2 columns.
  if (constraint != GridConstraint::FixedRowCount) columns = std::min(columns, std::max(count, 1));
  int32_t rows = std::max(1, (count + columns - 1) / columns);
  if (constraint == GridConstraint::FixedRowCount) rows = fixed;
  return {columns, rows};
}

// A grid without children still asks for at least one cell plus the padding.
glm::vec2 GridLayoutGroup::PreferredSize() {
  glm::ivec2 grid = GridSize(static_cast<int32_t>(Children().size()));
  return {static_cast<float>(padding.left + padding.right) + grid.x * cellSize.x + (grid.x - 1) * spacing.x,
          static_cast<float>(padding.top + padding.bottom) + grid.y * cellSize.y + (grid.y - 1) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (own == nullptr) return;
  auto children = Children();
  if (children.empty()) return;
  const int32_t count = static_cast<int32_t>(children.size());
  const glm::ivec2 grid = GridSize(count);
  const Rect r = own->ScreenRect();
  const glm::vec2 block{grid.x * cellSize.x + (grid.x - 1) * spacing.x,
                        grid.y * cellSize.y + (grid.y - 1) * spacing.y};
  const glm::vec2 inner{r.width - static_cast<float>(padding.left + padding.right),
                        r.height - static_cast<float>(padding.top + padding.bottom)};
  const glm::vec2 align = AlignmentShare();
  // A block larger than the inner area gives a negative offset: 300 in 200, centred, starts 50
  // before the padding edge and overflows both sides equally.
  const glm::vec2 origin{static_cast<float>(padding.left) + (inner.x - block.x) * align.x,
                         static_cast<float>(padding.top) + (inner.y - block.y) * align.y};
  const bool mirror_x = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
  const bool mirror_y = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
  for (int32_t i = 0; i < count; ++i) {
    int32_t column, row;
    if (startAxis == GridAxis::Horizontal) {
      column = i % grid.x;
      row = i / grid.x;
    } else {
      row = i % grid.y;
      column = i / grid.y;
    }
    // Mirrors the index within the whole grid: of 3 columns, 0 becomes 2.
    if (mirror_x) column = grid.x - 1 - column;
    if (mirror_y) row = grid.y - 1 - row;
    Place(*children[static_cast<size_t>(i)],
          origin + glm::vec2(column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)), cellSize);
  }
}

}  // namespace engine
