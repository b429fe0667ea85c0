#pragma once
// One connected group of walls, by its key; each wall is kept as a copy of its cell with the
// side it stands on.
#include <memory>
#include <string>
#include <vector>

#include "building/grid/Cell.h"

struct RoofBranch {
  std::string key;
  std::vector<std::shared_ptr<Cell>> branchCells;
};
