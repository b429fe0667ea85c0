#pragma once
// One built item of the home base as the building file keeps it. So far its saved members;
// the grid, the blueprint and the scene object come with base building.
#include <cstdint>
#include <string>

class BuildingItem {
 public:
  std::string blueprintName;
  // A container's or station's unique name (the key of its saved contents), else the blueprint's.
  std::string uniqueName;
  int32_t cellI = 0;
  int32_t cellJ = 0;
  float rotateAngle = 0;
  // The side of the anchor cell ("Left", "Right", "Top", "Bottom").
  std::string position;
  float durability = 0;
};
