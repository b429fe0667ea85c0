#pragma once
// What a building blueprint builds on the home grid.
#include <cstdint>

enum class ConstructionTypes : int32_t {
  Floor = 0,
  Construction = 1,
  Furniture = 2,
  VehicleCompleted = 3,
  FurnitureCompleted = 4,
  Ground = 5,
  GroundOrFloor = 6,
};
