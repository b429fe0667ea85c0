#pragma once
// One built item of the home base as the building file keeps it. So far its saved members, its
// key and its blueprint; the grid and the scene object come with base building.
#include <cstdint>
#include <memory>
#include <string>

namespace Velkin::Pallimor {
class CraftingBlueprint;
}

class BuildingItem {
 public:
  // The building blueprint named blueprintName, looked up on every read; none without one.
  std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> BuildingInventoryItem() const;
  // blueprintName_cellJ_cellI_position: built items are matched by equal keys.
  std::string Key() const;

  std::string blueprintName;
  // A container's or station's unique name (the key of its saved contents), else the blueprint's.
  std::string uniqueName;
  int32_t cellI = 0;
  int32_t cellJ = 0;
  float rotateAngle = 0;
  // The side of the anchor cell ("Left", "Right", "Top", "Bottom").
  std::string position;
  // What is left of it: starts at the blueprint's maxDurability, lowered by wear and wrecking.
  float durability = 0;
};
