#include "building/manager/BuildingAssistant.h"

#include <cmath>
#include <string>

#include "building/file/BuildingCollection.h"
#include "building/grid/CellController.h"
#include "building/objects/BuildingController.h"
#include "building/windows/UIAssistant.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "hud/UIEvent.h"
#include "inventory/collections/ICollectionItem.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "locations/exits/ExitLocationPopupController.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/culture/DateTimeText.h"
#include "platform/events/Messenger.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(BuildingAssistant);

namespace {

// The game's layers, named before any engine is made.
[[maybe_unused]] const bool kBuildingLayersDefined =
    engine::Layers::DefineForEveryEngine(BuildingAssistant::kBuildingLayer, "Building") &&
    engine::Layers::DefineForEveryEngine(BuildingAssistant::kNavmeshWalkableLayer, "NavmeshWalkableCollider");

void BuildingLog(platform::LogLevel level, const std::string& line) {
  if (platform::Installed()) platform::Current().Log().Write(level, line);
}

void BuildingBroadcast(std::string_view message) {
  if (platform::Installed())
    platform::Current().Messenger().Broadcast(platform::MessengerMode::DontRequireListener, message);
}

bool IsFurnitureType(const std::shared_ptr<BuildingItem>& item) {
  if (!item) return false;
  const auto blueprint = item->BuildingInventoryItem();
  if (!blueprint) return false;
  return blueprint->constructionType == ConstructionTypes::Furniture ||
         blueprint->constructionType == ConstructionTypes::FurnitureCompleted ||
         blueprint->constructionType == ConstructionTypes::VehicleCompleted;
}

}  // namespace

void BuildingAssistant::Describe(engine::TypeDescription& t) {
  t.Field("mapP", &BuildingAssistant::mapP);
  t.Field("gridCont", &BuildingAssistant::gridCont);
  t.Field("buildingsCont", &BuildingAssistant::buildingsCont);
  t.Field("navMeshSurface", &BuildingAssistant::navMeshSurface);
  t.Field("vehiclesLocationPoints", &BuildingAssistant::vehiclesLocationPoints);
  t.Field("cellTemplate", &BuildingAssistant::cellTemplate);
  t.Names("cellTemplate", engine::ResourceKind::Template);
  t.Field("roofShingleTemplate", &BuildingAssistant::roofShingleTemplate);
  t.Names("roofShingleTemplate", engine::ResourceKind::Template);
  t.Field("roofShingleCont", &BuildingAssistant::roofShingleCont);
  t.Field("prepareActiveDrawMaterial", &BuildingAssistant::prepareActiveDrawMaterial);
  t.Field("prepareNotActiveDrawMaterial", &BuildingAssistant::prepareNotActiveDrawMaterial);
  t.Field("hiddenDrawMaterial", &BuildingAssistant::hiddenDrawMaterial);
  t.Field("markMaterial", &BuildingAssistant::markMaterial);
  t.Field("mainNavFloor", &BuildingAssistant::mainNavFloor);
  t.Field("selectIndicator", &BuildingAssistant::selectIndicator);
  t.Field("buildingHint", &BuildingAssistant::buildingHint);
  t.Field("exitLocationPopup", &BuildingAssistant::exitLocationPopup);
  t.Field("isBuildingMode", &BuildingAssistant::isBuildingMode);
}

void BuildingAssistant::OnCreate() {
  glm::vec3 size{0};
  float height = 0;
  if (CellTemplateShape(size, height)) {
    deltaX = size.x / 2;
    deltaZ = size.z / 2;
  }
  // A live manager keeps the instance; a second one still lays out its own fields.
  BuildingAssistant* existing = Instance();
  if (existing == nullptr || !existing->gameObject().IsAlive()) TakeInstance();
  buildingCollection = BuildingCollection::Load();
  if (!PlayerPrefsX::GetBool("isGameHasBeenInstalled", false)) {
    // A lost preference store would wipe a base the file still holds: keep the file aside.
    if (!buildingCollection.buildingItems.empty() || !buildingCollection.roofBranches.empty())
      BuildingCollection::MoveAside("was found on a new install");
    ResetBuildingData();
  }
  ResetCurrentBuildingItem();
  FIllGrid();
  DrawGrid();
  DrawBuildedItems();
}

void BuildingAssistant::OnRemove() { ReleaseInstance(); }

bool BuildingAssistant::CellTemplateShape(glm::vec3& size, float& height) const {
  if (cellTemplate.empty() || !engine().Templates().Exists(cellTemplate)) return false;
  // A copy under an inactive holder never starts; it is measured and goes.
  engine::GameObject* holder = engine::GameObject::Create("CellTemplateProbe");
  holder->SetActive(false);
  engine::GameObject* probe = engine().Templates().Instantiate(cellTemplate, holder);
  bool found = false;
  if (probe != nullptr) {
    if (auto* renderer = probe->GetComponent<engine::Renderer>()) {
      size = renderer->Bounds().size();
      found = true;
    }
    height = probe->transform().LocalPosition().y;
  }
  engine::Remove(holder);
  return found;
}

void BuildingAssistant::FIllGrid() {
  grid.clear();
  glm::vec3 cellSize{0};
  float y = 0;
  if (!CellTemplateShape(cellSize, y)) return;
  cellWidth = cellSize.x;
  cellHeight = cellSize.z;
  cellOffsetX = cellWidth / 2;
  cellOffsetZ = cellHeight / 2;
  auto* plane = mapP ? mapP->GetComponent<engine::Renderer>() : nullptr;
  if (plane == nullptr || !(cellWidth > 0) || !(cellHeight > 0)) return;
  const glm::vec3 mapSize = plane->Bounds().size();
  const double columns = std::floor(static_cast<double>(mapSize.x) / cellWidth);
  const double rows = std::floor(static_cast<double>(mapSize.z) / cellHeight);
  if (!std::isfinite(columns) || !std::isfinite(rows)) return;
  // Bounded like every count a scene sets; a plane that would give more cells lays none.
  if (columns * rows > static_cast<double>(engine::kMaxCount)) {
    BuildingLog(platform::LogLevel::Error, "Building grid: the map plane holds more than " +
                                               std::to_string(engine::kMaxCount) + " cells; no grid is laid");
    return;
  }
  lastI = static_cast<int32_t>(columns) - 2;
  lastJ = static_cast<int32_t>(rows) - 2;
  for (int32_t j = startJ; j <= lastJ; ++j) {
    for (int32_t i = startI; i <= lastI; ++i) {
      grid.push_back(std::make_shared<Cell>(static_cast<float>(i) * cellWidth + cellOffsetX, y,
                                            static_cast<float>(j) * cellHeight + cellOffsetZ, i, j));
    }
  }
}

void BuildingAssistant::DrawGrid() {
  RemoveGrid();
  if (!gridCont || cellTemplate.empty()) return;
  for (const auto& cell : grid) {
    engine::GameObject* object = engine().Templates().Instantiate(cellTemplate, gridCont.Get());
    if (object == nullptr) return;
    object->Name("cell_" + std::to_string(cell->mapJ) + "," + std::to_string(cell->mapI));
    object->transform().LocalPosition({cell->posX, cell->posY, cell->posZ});
    if (auto* controller = object->GetComponent<CellController>()) controller->cell = cell;
  }
}

void BuildingAssistant::RemoveGrid() {
  if (!gridCont) return;
  const std::vector<engine::GameObject*> cells = gridCont->Children();
  for (engine::GameObject* child : cells) engine::Remove(child);
}

void BuildingAssistant::ShowGrid() {
  if (gridCont) gridCont->SetActive(true);
}

void BuildingAssistant::HideGrid() {
  if (gridCont) gridCont->SetActive(false);
}

void BuildingAssistant::InitCell(const std::shared_ptr<Cell>& cell, [[maybe_unused]] bool isAutoSelectCell,
                                 [[maybe_unused]] bool isFirstTimeAutoSelectCell) {
  if (!cell) {
    ResetCurrentBuildingItem();
    return;
  }
  currentCell = cell;
  RemovePreparedBuildingItem();
  // Preparing the preview on the cell comes with placing.
}

void BuildingAssistant::InitCell(bool isAutoSelectCell, [[maybe_unused]] bool isFirstTimeAutoSelectCell) {
  if (currentCell) InitCell(currentCell, isAutoSelectCell, false);
}

void BuildingAssistant::SelectBuilding(BuildingController& building) { selectedBuilding = &building; }

void BuildingAssistant::ShowAllBuildigs() {
  // Built items keep their own materials until the base's drawing exists; nothing to restore.
}

void BuildingAssistant::ResetCurrentBuildingItem() {
  currRotationPrepareBuilding = 0;
  autoBuildingType.reset();
  if (currentBuildingMode == BuildingModes::Update && currentBuildedItemObject) {
    // A move left unplaced: the item goes back where it stood, last in both lists.
    buildingCollection.buildingItems.push_back(currentBuildedItemObject->buildingItem);
    buildingCollection.Save();
    if (engine::GameObject* object = currentBuildedItemObject->buildingItemGO.Get()) object->SetActive(true);
    buildedItemsGO.push_back(currentBuildedItemObject);
  }
  currentBuildingMode = BuildingModes::None;
  BuildingBroadcast(UIEvent::UNCHECK_ALL_INVENTORY_ITEM_TOGGLE);
  currentBuildedItemObject.reset();
  currentBlueprint.reset();
  currentCell.reset();
  RemovePreparedBuildingItem();
  ChangeBuildedItemsLayer("Default");
  ChangeBuildedFurnitureLayer(currentBuildingType == BuildingInventoryType::BuildingInventoryTypes::Building
                                  ? "Building"
                                  : "Default");
  if (platform::Installed())
    platform::Current().Messenger().Broadcast(platform::MessengerMode::DontRequireListener,
                                              UIEvent::UPDATE_BUILDING_HINT, std::string());
}

void BuildingAssistant::RemovePreparedBuildingItem() {
  if (engine::GameObject* preview = preparedBuildingItemGO.Get()) engine::Remove(preview);
  preparedBuildingItemGO = nullptr;
}

void BuildingAssistant::HideSelectedIndicator() {
  if (UIAssistant* broker = UIAssistant::Instance()) {
    broker->CloseManageBuildingWnd();
    broker->CloseManageFurnitureWnd();
  }
  selectedBuilding = nullptr;
}

void BuildingAssistant::UpdateNavMesh() {
  if (engine::NavMeshSurface* surface = navMeshSurface.Get()) surface->UpdateNavMesh();
}

void BuildingAssistant::ShowMainNavFloor() {
  if (mainNavFloor) mainNavFloor->SetActive(true);
}

void BuildingAssistant::HideMainNavFloor() {
  if (mainNavFloor) mainNavFloor->SetActive(false);
}

int32_t BuildingAssistant::LayerNumber(std::string_view layerName) const {
  return engine().Module<engine::PhysicsWorld>().layers().NameToLayer(layerName);
}

void BuildingAssistant::ChangeBuildedItemLayer(engine::GameObject& object, int32_t layer) {
  object.Layer(layer);
  for (engine::GameObject* child : object.Children()) {
    if (child->IsAlive() && child->ActiveSelf()) ChangeBuildedItemLayer(*child, layer);
  }
}

void BuildingAssistant::ChangeBuildedItemsLayer(std::string_view layerName) {
  const int32_t layer = LayerNumber(layerName);
  if (layer < 0) return;
  for (const auto& built : buildedItemsGO) {
    if (engine::GameObject* object = built ? built->buildingItemGO.Get() : nullptr)
      ChangeBuildedItemLayer(*object, layer);
  }
}

void BuildingAssistant::ChangeBuildedFurnitureLayer(std::string_view layerName) {
  const int32_t layer = LayerNumber(layerName);
  if (layer < 0) return;
  for (const auto& built : buildedItemsGO) {
    engine::GameObject* object = built ? built->buildingItemGO.Get() : nullptr;
    if (object != nullptr && IsFurnitureType(built->buildingItem)) ChangeBuildedItemLayer(*object, layer);
  }
}

bool BuildingAssistant::IsRoofOn() { return PlayerPrefsX::GetBool("IsRoofOn", false); }

platform::DateTime BuildingAssistant::DateLastVisit() {
  const platform::DateTime now = platform::Current().Clock().LocalNow();
  const std::string text = GP_PlayerPrefs::GetString("lastDateVisit", platform::culture::FormatDateTime(now));
  if (auto parsed = platform::culture::ParseDateTime(text)) return *parsed;
  return now;
}

void BuildingAssistant::DateLastVisit(const platform::DateTime& value) {
  GP_PlayerPrefs::SetString("lastDateVisit", platform::culture::FormatDateTime(value));
}

bool BuildingAssistant::IsZombieWavePassed() { return PlayerPrefsX::GetBool("isZombieWavePassed", false); }

void BuildingAssistant::IsZombieWavePassed(bool value) { PlayerPrefsX::SetBool("isZombieWavePassed", value); }

void BuildingAssistant::AutoBuildFurniture(
    const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint) {
  if (!blueprint) return;
  std::optional<BuildingInventoryType::BuildingInventoryTypes> category;
  if (blueprint->constructionType == ConstructionTypes::Furniture)
    category = BuildingInventoryType::BuildingInventoryTypes::Furniture;
  if (platform::Installed())
    platform::Current().Messenger().Broadcast(platform::MessengerMode::DontRequireListener,
                                              UIEvent::OPEN_BUILDING_WND, true, category);
  currentBlueprint = blueprint;
}

std::vector<std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>> BuildingAssistant::GetFurnitureBlueprint()
    const {
  using Velkin::Pallimor::InventoryManager;
  std::vector<std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>> held;
  const auto collections = InventoryManager::GetLootToCollections();
  for (const auto& blueprint : InventoryManager::GetFurnitureBlueprints()) {
    if (!blueprint || blueprint->resultItems.empty() || !blueprint->resultItems.front().item) continue;
    const uint32_t id = blueprint->resultItems.front().item->ID();
    // One entry per slot holding the item: the collection's index by item id counts them without
    // a walk over every slot, which the badge's update on each change of the bag would repeat.
    for (const auto& entry : collections) {
      if (entry.collection == nullptr) continue;
      held.insert(held.end(), entry.collection->slotIndex().SlotsOf(id).size(), blueprint);
    }
  }
  return held;
}

bool BuildingAssistant::IsRaiderAttackPassed() {
  return PlayerPrefsX::GetBool("isRaiderAttackPassed", false);
}

void BuildingAssistant::IsRaiderAttackPassed(bool value) {
  PlayerPrefsX::SetBool("isRaiderAttackPassed", value);
}

std::vector<std::shared_ptr<BuildingItem>> BuildingAssistant::GetAllBuldings() {
  return BuildingCollection::Load().buildingItems;
}

void BuildingAssistant::ShowBuildingExitLocationPopup() {
  for (ExitLocationPopupController* popup : engine::FindObjectsOfType<ExitLocationPopupController>(true)) {
    popup->OnShow();
    return;
  }
}

void BuildingAssistant::ResetBuildingData() {
  if (buildingsCont) {
    const std::vector<engine::GameObject*> built = buildingsCont->Children();
    for (engine::GameObject* child : built) engine::Remove(child);
  }
  buildingCollection.buildingItems.clear();
  buildingCollection.roofBranches.clear();
  buildingCollection.Save();
  buildedItemsGO.clear();
  UpdateNavMesh();
  PlayerPrefsX::SetBool("isGameHasBeenInstalled", true);
}

void BuildingAssistant::ResetBuildingContainer() {
  for (BuildingController* building : engine::FindObjectsOfType<BuildingController>(true))
    engine::Remove(&building->gameObject());
}

void BuildingAssistant::BringDamageBuilding(const std::shared_ptr<BuildingItem>& buildingItem, float damage) {
  if (!buildingItem) return;
  buildingItem->durability -= damage;
  BuildingCollection::SaveDurability(*buildingItem);
  if (buildingItem->durability > 0) return;
  for (BuildingController* building : engine::FindObjectsOfType<BuildingController>(true)) {
    if (building->buildingItem != buildingItem) continue;
    if (building->buildingModel) building->buildingModel->SetActive(false);
    if (engine::GameObject* destroying = building->destroyingModel.Get()) {
      destroying->SetActive(true);
      if (auto* animator = destroying->GetComponent<engine::Animator>()) animator->SetTrigger("destroy");
    } else if (engine::GameObject* destroyed = building->destroyedModel.Get()) {
      destroyed->SetActive(true);
    } else {
      engine::Remove(&building->gameObject());
    }
  }
}
