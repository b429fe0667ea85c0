/*
 * Turns a tap on a built object into a selection in the building service. The tap passes through
 * narrowing steps: Select checks the mode, SelectObject matches the item's construction type to
 * the open tab, and SetSelectedObject turns ruins away and measures the frame. Each of these
 * fetches the service anew and does nothing without it.
 */
#include "building/objects/BuildingController.h"

#include "building/manager/BuildingAssistant.h"
#include "engine/render/Renderer.h"
#include "inventory/database/CraftingBlueprint.h"

ENGINE_REGISTER(BuildingController);

void BuildingController::Describe(engine::TypeDescription& t) {
  t.Field("selectItemObj", &BuildingController::selectItemObj);
  t.Field("buildingModel", &BuildingController::buildingModel);
  t.Field("destroyingModel", &BuildingController::destroyingModel);
  t.Field("destroyedModel", &BuildingController::destroyedModel);
  t.Field("isNavmeshWalkableCollider", &BuildingController::isNavmeshWalkableCollider);
  t.Field("_RangeHandler", &BuildingController::_RangeHandler);
  t.Field("_extraSelectGOs", &BuildingController::_extraSelectGOs);
}

void BuildingController::OnCreate() {
  // The mode is read once, at creation; nothing in this class enables the component again later.
  BuildingAssistant* service = BuildingAssistant::Instance();
  if (service == nullptr || !service->isBuildingMode) Enabled(false);
}

void BuildingController::OnPointerDown(engine::PointerEventData&) { Select(); }

void BuildingController::Select() {
  BuildingAssistant* service = BuildingAssistant::Instance();
  if (service != nullptr && service->isBuildingMode && !service->currentBlueprint) SelectObject();
}

void BuildingController::SelectObject() {
  if (!buildingItem) return;
  BuildingAssistant* service = BuildingAssistant::Instance();
  if (service == nullptr || !service->currentBuildingType) return;
  const auto blueprint = buildingItem->BuildingInventoryItem();
  if (!blueprint) return;
  const ConstructionTypes type = blueprint->constructionType;
  // A tab other than Building falls to the furniture test, so a Floor tapped with Furniture open
  // is ignored.
  const bool passes =
      *service->currentBuildingType == BuildingInventoryType::BuildingInventoryTypes::Building
          ? type == ConstructionTypes::Floor || type == ConstructionTypes::Construction
          : type == ConstructionTypes::Furniture || type == ConstructionTypes::FurnitureCompleted;
  if (passes) SetSelectedObject();
}

void BuildingController::SetSelectedObject() {
  BuildingAssistant* service = BuildingAssistant::Instance();
  if (service == nullptr || !buildingItem) return;
  const auto blueprint = buildingItem->BuildingInventoryItem();
  // Durability counts only for a blueprint that can be ruined: at 0 such an item is refused, while
  // one with isCanBeRuined false is still selected.
  if (blueprint && blueprint->isCanBeRuined && buildingItem->durability <= 0) return;
  // Without its own selection object the built object frames itself.
  engine::GameObject& framed = selectItemObj ? *selectItemObj : gameObject();
  // The size stays zero when no Renderer is found, and the item is selected all the same.
  glm::vec3 size{0};
  if (auto* renderer = framed.GetComponent<engine::Renderer>()) size = renderer->Bounds().size();
  service->SelectBuildedItem(buildingItem, framed.transform().Position(), size);
}
