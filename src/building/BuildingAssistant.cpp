/*
 * Holds the building mode flag and the latest cell and building selections for other code to read.
 */
#include "building/BuildingAssistant.h"

#include "building/BuildingController.h"
#include "inventory/database/CraftingBlueprint.h"

ENGINE_REGISTER(BuildingAssistant);

void BuildingAssistant::Describe(engine::TypeDescription& t) {
  t.Field("isBuildingMode", &BuildingAssistant::isBuildingMode);
}

void BuildingAssistant::OnCreate() { ClaimInstance(false); }

void BuildingAssistant::OnRemove() { ReleaseInstance(); }

void BuildingAssistant::InitCell(const glm::vec3& cellPoint, bool isAutoSelect,
                                 bool isFirstTimeAutoSelectCell) {
  // Separates a chosen cell at the origin from the default point, which is also (0, 0, 0). Each
  // call overwrites the whole previous selection.
  hasCurrentCell = true;
  currentCellPoint = cellPoint;
  currentCellAutoSelected = isAutoSelect;
  currentCellFirstTimeAutoSelected = isFirstTimeAutoSelectCell;
}

void BuildingAssistant::SelectBuilding(BuildingController& building) { selectedBuilding = &building; }
