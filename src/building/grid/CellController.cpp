/*
 * Finds which side of a grid cell a world point falls on and passes the cell to the
 * BuildingAssistant. GetCell splits the cell's rectangle into four triangles that meet at its
 * centre and tests them in a fixed order.
 */
#include "building/grid/CellController.h"

#include "building/manager/BuildingAssistant.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER(CellController);

void CellController::Describe(engine::TypeDescription&) {}

std::shared_ptr<Cell> CellController::GetCell(float x, [[maybe_unused]] float y, float z) {
  if (!cell) return nullptr;
  // Without a renderer both halves stay 0 and all corners fall on the centre. The first triangle
  // then accepts any point, so the side is Left.
  float d = 0;
  float u = 0;
  if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) {
    const glm::vec3 half = renderer->Bounds().extents;
    d = half.x;
    u = half.z;
  }
  const glm::vec3 centre = transform().Position();
  const glm::vec2 c{centre.x, centre.z};
  const glm::vec2 t{x, z};
  const glm::vec2 leftBack{c.x - d, c.y - u};
  const glm::vec2 leftFront{c.x - d, c.y + u};
  const glm::vec2 rightBack{c.x + d, c.y - u};
  const glm::vec2 rightFront{c.x + d, c.y + u};
  Cell::Positions side = Cell::Positions::Right;
  // The order settles points on the diagonals, which belong to two triangles: one between Left and
  // Top gives Left.
  if (IsInTriangle(leftBack, leftFront, c, t)) {
    side = Cell::Positions::Left;
  } else if (IsInTriangle(rightBack, rightFront, c, t)) {
    side = Cell::Positions::Right;
  } else if (IsInTriangle(leftFront, rightFront, c, t)) {
    side = Cell::Positions::Top;
  } else if (IsInTriangle(leftBack, rightBack, c, t)) {
    side = Cell::Positions::Bottom;
  }
  // This is the grid's own cell, so the next pick on it changes the side for every holder. A
  // holder that must keep the side needs a Clone.
  cell->deltaX = d;
  cell->deltaZ = u;
  cell->position = side;
  return cell;
}

void CellController::SelectObject(const glm::vec3& worldPosition, bool isAutoSelect,
                                  bool isFirstTimeAutoSelectCell) {
  std::shared_ptr<Cell> picked = GetCell(worldPosition.x, worldPosition.y, worldPosition.z);
  if (BuildingAssistant* service = BuildingAssistant::Instance())
    service->InitCell(picked, isAutoSelect, isFirstTimeAutoSelectCell);
}

// Each term tells on which side of one edge the point lies; equal signs mean inside, whichever way
// the corners run. For (-1,-1), (-1,1), (0,0) and the point (-0.5,0) the terms are -0.5, -1 and
// -0.5, so it is inside.
bool CellController::IsInTriangle(const glm::vec2& p1, const glm::vec2& p2, const glm::vec2& p3,
                                  const glm::vec2& pTest) {
  const float a = (p1.y - p3.y) * (p3.x - pTest.x) - (p1.x - p3.x) * (p3.y - pTest.y);
  const float b = (p2.y - p1.y) * (p1.x - pTest.x) - (p2.x - p1.x) * (p1.y - pTest.y);
  const float c = (p3.y - p2.y) * (p2.x - pTest.x) - (p3.x - p2.x) * (p2.y - pTest.y);
  return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

void CellController::DestroyCell() { engine::Remove(&gameObject()); }
