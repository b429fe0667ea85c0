#pragma once
// On a resource standing in the home (with a trigger volume): the grid cells it touches are
// marked as taken while it touches them, so nothing is placed there. A cell is freed when no
// resource touches it any more, also when this one is removed.
#include <memory>
#include <vector>

#include "building/grid/Cell.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class ObstacleCellController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;
  void OnRemove() override;

  // The last cell touched.
  std::shared_ptr<Cell> cell;
  // Every cell touched now.
  std::vector<std::shared_ptr<Cell>> cells;

 private:
  static std::shared_ptr<Cell> CellOf(const engine::Contact& contact);
  void Leave(const std::shared_ptr<Cell>& left);
};
