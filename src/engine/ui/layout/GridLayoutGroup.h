#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a corner;
// the column count follows the width, or is fixed, or follows a fixed row count.
#include <cstdint>

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

enum class GridCorner : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis : int32_t { Horizontal = 0, Vertical = 1 };
enum class GridConstraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeDescription& t);

  glm::vec2 cellSize{100, 100};
  glm::vec2 spacing{0, 0};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridAxis startAxis = GridAxis::Horizontal;
  GridConstraint constraint = GridConstraint::Flexible;
  int32_t constraintCount = 2;

  // Columns and rows for `count` children.
  glm::ivec2 GridSize(int32_t count) const;
  void SetLayout() override;
  glm::vec2 PreferredSize() override;
};

}  // namespace engine
