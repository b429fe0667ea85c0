#pragma once
// The home base's building service, present in the home scene only. So far the building mode's
// state the player and the camera read, and the selections a tap makes; the grid, placement
// and the saved base come with base building.
#include <glm/glm.hpp>
#include <memory>

#include "engine/Ref.h"
#include "engine/SingleInstance.h"

namespace Velkin::Pallimor {
class CraftingBlueprint;
}
class BuildingController;

class BuildingAssistant : public engine::SingleInstance<BuildingAssistant> {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // Makes the grid cell at this point the current cell.
  void InitCell(const glm::vec3& cellPoint, bool isAutoSelect, bool isFirstTimeAutoSelectCell);
  // Makes the built object the selected one.
  void SelectBuilding(BuildingController& building);

  bool isBuildingMode = false;
  // The blueprint chosen for placing, or none: a tap then picks a cell, else a built object.
  std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> currentBlueprint;

  // What the last selections chose.
  bool hasCurrentCell = false;
  glm::vec3 currentCellPoint{0, 0, 0};
  bool currentCellAutoSelected = false;
  bool currentCellFirstTimeAutoSelected = false;
  engine::Ref<BuildingController> selectedBuilding;
};
