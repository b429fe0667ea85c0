#pragma once
// One built item of the home base as the building file keeps it, with the members computed
// from it: its key, its blueprint, its anchor cell and the far corner of its footprint.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "building/grid/Cell.h"

namespace Velkin::Pallimor {
class CraftingBlueprint;
}

class BuildingItem {
 public:
  BuildingItem() = default;
  // durability starts at the blueprint's maxDurability; the cell gives the anchor and the side.
  BuildingItem(std::string uniqueName, const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint,
               const Cell& cell, float rotateAngle);

  // The building blueprint named blueprintName, looked up on every read; none without one.
  std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> BuildingInventoryItem() const;
  void BuildingInventoryItem(const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint);
  // blueprintName_cellJ_cellI_side: built items are matched by equal keys.
  std::string Key() const;
  // A copy of the home grid's anchor cell with the item's side and half sizes; the all-zero
  // cell when the grid has no such cell (or there is no grid).
  Cell CellItem() const;
  void CellItem(const Cell& cell);
  // The footprint's other corner: rows OppositeCellJ..cellJ, columns OppositeCellI..cellI.
  int32_t OppositeCellJ() const;
  int32_t OppositeCellI() const;
  void DeltaX(float value) { deltaX = value; }
  void DeltaZ(float value) { deltaZ = value; }

  // "(x,y,z)": the outer characters dropped, the first three comma-separated parts read as
  // floats; a part that does not read, or is missing, gives 0.
  static glm::vec3 StringToVector3(std::string_view text);

  std::string blueprintName;
  // A container's or station's unique name (the key of its saved contents), else the blueprint's.
  std::string uniqueName;
  int32_t cellI = 0;
  int32_t cellJ = 0;
  float rotateAngle = 0;
  Cell::Positions position = Cell::Positions::Left;
  // What is left of it: starts at the blueprint's maxDurability, lowered by wear and wrecking.
  float durability = 0;
  // Half cell sizes, from the building service when the base is drawn; never saved.
  float deltaX = 0;
  float deltaZ = 0;
};
