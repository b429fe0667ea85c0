#include "building/grid/CellController.h"

#include "building/manager/BuildingAssistant.h"

ENGINE_REGISTER(CellController);

void CellController::Describe(engine::TypeDescription&) {}

void CellController::SelectObject(const glm::vec3& worldPosition, bool isAutoSelect,
                                  bool isFirstTimeAutoSelectCell) {
  if (BuildingAssistant* service = BuildingAssistant::Instance())
    service->InitCell(worldPosition, isAutoSelect, isFirstTimeAutoSelectCell);
}
