#pragma once
// The categories of the building window; callers hold one as an optional value (none, Building
// or Furniture).
#include <cstdint>

struct BuildingInventoryType {
  enum class BuildingInventoryTypes : int32_t { Building = 0, Furniture = 1 };
};
