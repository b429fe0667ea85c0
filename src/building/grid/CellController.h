#pragma once
// On every cell object of the home grid: the shared grid cell it stands for, the side of it a
// tap picks, and handing that cell to the building service.
#include <glm/glm.hpp>
#include <memory>

#include "building/grid/Cell.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class CellController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // The side of this cell under the world point, by the four triangles from the cell's edges to
  // its centre (Left, Right, Top, Bottom first to hold it; Right when none does). Written into
  // the shared cell with its half sizes, which is returned; none without a cell.
  std::shared_ptr<Cell> GetCell(float x, float y, float z);
  // Makes the picked cell current in the building service.
  void SelectObject(const glm::vec3& worldPosition, bool isAutoSelect, bool isFirstTimeAutoSelectCell);
  // Points on an edge count as inside.
  static bool IsInTriangle(const glm::vec2& p1, const glm::vec2& p2, const glm::vec2& p3,
                           const glm::vec2& pTest);
  void DestroyCell();

  std::shared_ptr<Cell> cell;
};
