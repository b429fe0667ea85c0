#include "building/objects/BuildingController.h"

#include "building/manager/BuildingAssistant.h"

ENGINE_REGISTER(BuildingController);

void BuildingController::Describe(engine::TypeDescription& t) {
  t.Field("buildingModel", &BuildingController::buildingModel);
  t.Field("destroyingModel", &BuildingController::destroyingModel);
  t.Field("destroyedModel", &BuildingController::destroyedModel);
}

void BuildingController::SelectObject() {
  if (!buildingItem) return;
  if (BuildingAssistant* service = BuildingAssistant::Instance()) service->SelectBuilding(*this);
}
