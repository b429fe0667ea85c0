/*
 * Runs the home base in its scene: loads the saved collection, lays the grid, draws the items and
 * handles their selection, looks, layers, wear and removal. Two lists run side by side:
 * buildingCollection.buildingItems is what gets saved, buildedItemsGO is what is drawn, and both
 * point to the same BuildingItem objects. An item that cannot be drawn stays only in the first.
 * The instance and the grid must be ready before drawing, because items look up their cells
 * through them. Changes to the base are written to the file at once.
 */
#include "building/manager/BuildingAssistant.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "building/file/BuildingCollection.h"
#include "building/grid/CellController.h"
#include "building/objects/BuildingController.h"
#include "building/objects/SelectItemController.h"
#include "building/windows/BuildingEvent.h"
#include "building/windows/UIAssistant.h"
#include "crafting/CraftingLayoutTrigger.h"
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
#include "inventory/saving/ObjectSaverLoader.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/exits/ExitLocationPopupController.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/culture/DateTimeText.h"
#include "platform/events/Messenger.h"
#include "player/CameraController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "worldmap/MapMarker.h"

ENGINE_REGISTER(BuildingAssistant);

namespace {

// The game's layers, named before any engine is made.
[[maybe_unused]] const bool kBuildingLayersDefined =
    engine::Layers::DefineForEveryEngine(BuildingAssistant::kBuildingLayer, "Building") &&
    engine::Layers::DefineForEveryEngine(BuildingAssistant::kNavmeshWalkableLayer, "NavmeshWalkableCollider");

// The name of the blueprint's first result item, which names its object's template.
std::string BuiltItemName(const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint) {
  // Gives an empty name when the chain to the first result item breaks anywhere, so callers test a
  // single value.
  if (!blueprint || blueprint->resultItems.empty() || !blueprint->resultItems.front().item) return {};
  return blueprint->resultItems.front().item->name();
}

// An item named "Wall1" gives "Building/Wall1"; no name gives an empty path and not the bare
// folder.
std::string BuiltItemTemplate(const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint) {
  const std::string name = BuiltItemName(blueprint);
  return name.empty() ? std::string() : "Building/" + name;
}

void BuildingHint(const std::string& text) {
  if (platform::Installed())
    platform::Current().Messenger().Broadcast(platform::MessengerMode::DontRequireListener,
                                              UIEvent::UPDATE_BUILDING_HINT, text);
}

void BuildingLog(platform::LogLevel level, const std::string& line) {
  if (platform::Installed()) platform::Current().Log().Write(level, line);
}

void BuildingBroadcast(std::string_view message) {
  if (platform::Installed())
    platform::Current().Messenger().Broadcast(platform::MessengerMode::DontRequireListener, message);
}

// Completed vehicles count as furniture here, while HideSomeBuildings leaves them alone.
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
  // The template fields hold names, not objects; the Names call after each tells the engine what
  // kind of resource the text refers to.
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
  // Measured first, because DrawBuildedItems hands these half sizes to each item. When the
  // template cannot be measured the fields keep the values they had.
  if (CellTemplateShape(size, height)) {
    deltaX = size.x / 2;
    deltaZ = size.z / 2;
  }
  // A live manager keeps the instance; a second one still lays out its own fields.
  BuildingAssistant* existing = Instance();
  // Must come before drawing: BuildingItem::CellItem searches the grid of Instance(), not of the
  // object that draws.
  if (existing == nullptr || !existing->gameObject().IsAlive()) TakeInstance();
  buildingCollection = BuildingCollection::Load();
  // ResetBuildingData sets this flag at its end, so the branch runs once per preference store.
  if (!PlayerPrefsX::GetBool("isGameHasBeenInstalled", false)) {
    // A lost preference store would wipe a base the file still holds: keep the file aside.
    if (!buildingCollection.buildingItems.empty() || !buildingCollection.roofBranches.empty())
      BuildingCollection::MoveAside("was found on a new install");
    ResetBuildingData();
  }
  // Runs while nothing is drawn yet, so its layer changes find no objects.
  ResetCurrentBuildingItem();
  FIllGrid();
  DrawGrid();
  DrawBuildedItems();
}

void BuildingAssistant::OnRemove() { ReleaseInstance(); }

// Returns true only when the template has a renderer to measure. The height is filled in even
// without one, so callers must go by the result before using either value.
bool BuildingAssistant::CellTemplateShape(glm::vec3& size, float& height) const {
  if (cellTemplate.empty() || !engine().Templates().Exists(cellTemplate)) return false;
  // A copy under an inactive holder never starts; it is measured and goes.
  engine::GameObject* holder = engine::GameObject::Create("CellTemplateProbe");
  // The holder has to be inactive before the copy is made under it; otherwise the copy's
  // components could start.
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
  // Cleared before any check, so each early return below leaves an empty grid and not an old one.
  grid.clear();
  glm::vec3 cellSize{0};
  float y = 0;
  if (!CellTemplateShape(cellSize, y)) return;
  cellWidth = cellSize.x;
  cellHeight = cellSize.z;
  cellOffsetX = cellWidth / 2;
  cellOffsetZ = cellHeight / 2;
  auto* plane = mapP ? mapP->GetComponent<engine::Renderer>() : nullptr;
  // Written as !(x > 0) so that NaN is refused along with zero and negative sizes, which would
  // spoil the divisions below.
  if (plane == nullptr || !(cellWidth > 0) || !(cellHeight > 0)) return;
  const glm::vec3 mapSize = plane->Bounds().size();
  const double columns = std::floor(static_cast<double>(mapSize.x) / cellWidth);
  const double rows = std::floor(static_cast<double>(mapSize.z) / cellHeight);
  // Converting an infinite or NaN double to int32_t is undefined, so such counts stop here.
  if (!std::isfinite(columns) || !std::isfinite(rows)) return;
  // Bounded like every count a scene sets; a plane that would give more cells lays none.
  if (columns * rows > static_cast<double>(engine::kMaxCount)) {
    BuildingLog(platform::LogLevel::Error, "Building grid: the map plane holds more than " +
                                               std::to_string(engine::kMaxCount) + " cells; no grid is laid");
    return;
  }
  // The last index would be the count minus one; one more is taken off, which leaves the outermost
  // column and row free. A plane 40 wide with cells 2 wide has 20 columns and lastI 18.
  lastI = static_cast<int32_t>(columns) - 2;
  lastJ = static_cast<int32_t>(rows) - 2;
  for (int32_t j = startJ; j <= lastJ; ++j) {
    for (int32_t i = startI; i <= lastI; ++i) {
      // Index times size is the cell's near edge, and half a size more is its centre: column 3
      // with width 2 lies at 3 * 2 + 1 = 7. The constructor takes the column before the row.
      grid.push_back(std::make_shared<Cell>(static_cast<float>(i) * cellWidth + cellOffsetX, y,
                                            static_cast<float>(j) * cellHeight + cellOffsetZ, i, j));
    }
  }
}

void BuildingAssistant::DrawGrid() {
  // Old cell objects go first, so a second call does not stack a new grid on the old one.
  RemoveGrid();
  if (!gridCont || cellTemplate.empty()) return;
  for (const auto& cell : grid) {
    engine::GameObject* object = engine().Templates().Instantiate(cellTemplate, gridCont.Get());
    // The same template serves all cells, so after one failure the rest are not tried.
    if (object == nullptr) return;
    object->Name("cell_" + std::to_string(cell->mapJ) + "," + std::to_string(cell->mapI));
    object->transform().LocalPosition({cell->posX, cell->posY, cell->posZ});
    // The controller gets the grid's own cell and not a copy, so a side picked in
    // CellController::GetCell shows in the grid too.
    if (auto* controller = object->GetComponent<CellController>()) controller->cell = cell;
  }
}

void BuildingAssistant::RemoveGrid() {
  if (!gridCont) return;
  // Loops over a copy, because removing a child may change the list being walked.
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
  // No cell means deselecting: the whole current choice is dropped, and an unplaced move is undone
  // with it.
  if (!cell) {
    ResetCurrentBuildingItem();
    return;
  }
  currentCell = cell;
  // A preview made for the previous cell must not outlive the change of cell.
  RemovePreparedBuildingItem();
  // Preparing the preview on the cell comes with placing.
}

// Selects the current cell again, for instance after another blueprint was chosen; without a
// current cell it does nothing.
void BuildingAssistant::InitCell(bool isAutoSelectCell, [[maybe_unused]] bool isFirstTimeAutoSelectCell) {
  if (currentCell) InitCell(currentCell, isAutoSelectCell, false);
}

void BuildingAssistant::ShowAllBuildigs() {
  for (const auto& built : buildedItemsGO) {
    if (built) SetNormalMaterial(*built);
  }
}

// The Building tab hides furniture, and any other tab hides walls. The group that is not hidden
// gets its own materials back, which undoes an earlier tab's change. Floors, vehicles and other
// types keep their look.
void BuildingAssistant::HideSomeBuildings() {
  // With no tab chosen there is nothing to decide by, so the materials stay as they are.
  if (!currentBuildingType) return;
  const bool buildingTab = *currentBuildingType == BuildingInventoryType::BuildingInventoryTypes::Building;
  for (const auto& built : buildedItemsGO) {
    const auto blueprint =
        built && built->buildingItem ? built->buildingItem->BuildingInventoryItem() : nullptr;
    if (!blueprint) continue;
    const ConstructionTypes type = blueprint->constructionType;
    const bool furniture =
        type == ConstructionTypes::Furniture || type == ConstructionTypes::FurnitureCompleted;
    const bool wall = type == ConstructionTypes::Construction;
    if ((buildingTab && furniture) || (!buildingTab && wall)) {
      SetHideMaterial(*built);
    } else if (furniture || wall) {
      SetNormalMaterial(*built);
    }
  }
}

// Pairs renderers and saved materials by index, which holds as long as MeshRenderers walks the
// model as it did when the item was drawn. The second bound stops the loop when the model has more
// renderers than saved materials.
void BuildingAssistant::SetNormalMaterial(BuildedItemObject& built) {
  engine::GameObject* model = built.buildingItemModel.Get();
  if (model == nullptr) return;
  const std::vector<engine::Renderer*> renderers = BuildedItemObject::MeshRenderers(*model);
  for (size_t i = 0; i < renderers.size() && i < built.defaultMaterials.size(); ++i)
    renderers[i]->SharedMaterial(built.defaultMaterials[i]);
}

// Gives each renderer a copy of the material but keeps its own texture, so the item stays
// recognisable. A null material changes nothing.
void BuildingAssistant::SetTexturedMaterial(BuildedItemObject& built, const engine::MaterialPtr& material) {
  engine::GameObject* model = built.buildingItemModel.Get();
  if (model == nullptr || !material) return;
  for (engine::Renderer* renderer : BuildedItemObject::MeshRenderers(*model)) {
    const engine::MaterialPtr& current = renderer->SharedMaterial();
    // Read before the swap below, which takes away the material this texture belongs to.
    const std::string texture = current ? current->mainTexture : std::string();
    // A copy per renderer, so one texture does not reach the others.
    renderer->material(std::make_shared<engine::Material>(*material));
    renderer->material().mainTexture = texture;
  }
}

void BuildingAssistant::SetHideMaterial(BuildedItemObject& built) {
  SetTexturedMaterial(built, hiddenDrawMaterial);
}

void BuildingAssistant::SetMarkMaterial(BuildedItemObject& built) {
  SetTexturedMaterial(built, markMaterial);
}

void BuildingAssistant::SetUnmarkMaterial(BuildedItemObject& built) { SetNormalMaterial(built); }

// Items without a scene object, a controller or a range handler are passed over.
void BuildingAssistant::SetRangeHandlerLayer(int32_t layer) {
  for (const auto& built : buildedItemsGO) {
    engine::GameObject* object = built ? built->buildingItemGO.Get() : nullptr;
    auto* controller = object != nullptr ? object->GetComponentInChildren<BuildingController>() : nullptr;
    if (controller != nullptr && controller->_RangeHandler) controller->_RangeHandler->Layer(layer);
  }
}

void BuildingAssistant::AllBuildsSetBuildingControllerEnable(bool mode) {
  for (const auto& built : buildedItemsGO) {
    if (built) SetBuildingControllerEnable(built->buildingItemGO.Get(), mode);
  }
}

void BuildingAssistant::SetBuildingControllerEnable(engine::GameObject* object, bool mode) {
  if (object == nullptr) return;
  if (auto* controller = object->GetComponentInChildren<BuildingController>()) controller->Enabled(mode);
}

// Brings the manager back to having nothing selected. The order matters: the unplaced move is put
// back while the mode and the current item still tell of it, and only then are they cleared.
void BuildingAssistant::ResetCurrentBuildingItem() {
  currRotationPrepareBuilding = 0;
  autoBuildingType.reset();
  // In Update mode the current item counts as taken out of both lists, so it is added to both
  // again; adding to one only would split what is saved from what is drawn.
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
  // Sets all items first and furniture afterwards. In the other order this call would undo the
  // furniture's layer.
  ChangeBuildedItemsLayer("Default");
  // An unset building type compares unequal to any value, so it takes the "Default" branch.
  ChangeBuildedFurnitureLayer(currentBuildingType == BuildingInventoryType::BuildingInventoryTypes::Building
                                  ? "Building"
                                  : "Default");
  BuildingHint(std::string());
}

void BuildingAssistant::RemovePreparedBuildingItem() {
  if (engine::GameObject* preview = preparedBuildingItemGO.Get()) engine::Remove(preview);
  // The reference is cleared too, so a second call finds nothing to remove.
  preparedBuildingItemGO = nullptr;
}

// Makes the drawn item with an equal key the current one, opens the window for the active tab,
// frames the item and moves the camera to it. Matching by key also works for an item read anew
// from the file.
void BuildingAssistant::SelectBuildedItem(const std::shared_ptr<BuildingItem>& item,
                                          const glm::vec3& position, const glm::vec3& size) {
  if (!item) return;
  const std::string key = item->Key();
  const auto found = std::find_if(buildedItemsGO.begin(), buildedItemsGO.end(), [&](const auto& built) {
    return built && built->buildingItem && built->buildingItem->Key() == key;
  });
  // An item that is not drawn leaves the previous selection as it was.
  if (found == buildedItemsGO.end()) return;
  currentBuildedItemObject = *found;
  BuildingHint(std::string());
  UIAssistant* broker = UIAssistant::Instance();
  const auto blueprint = currentBuildedItemObject->buildingItem->BuildingInventoryItem();
  if (currentBuildingType == BuildingInventoryType::BuildingInventoryTypes::Building) {
    if (broker != nullptr) broker->OpenManageBuildingWnd();
    // Sent after the window is opened and, unlike the other broadcasts here, in the mode that
    // requires a listener.
    if (platform::Installed())
      platform::Current().Messenger().Broadcast(platform::MessengerMode::RequireListener,
                                                BuildingEvent::UPDATE_BUILDING_IMPROVE_INF);
    // The Building tab hints at the next level, not at the selected item; at the top level the
    // hint is empty. The Furniture tab shows the item's own hint.
    const auto next = GetNextLevelBuildingBleprint(blueprint);
    BuildingHint(next ? next->hintLocalize() : std::string());
  } else if (currentBuildingType == BuildingInventoryType::BuildingInventoryTypes::Furniture) {
    // Closed and opened again, so the window refills for this item.
    if (broker != nullptr) {
      broker->CloseManageFurnitureWnd();
      broker->OpenManageFurnitureWnd();
    }
    BuildingHint(blueprint ? blueprint->hintLocalize() : std::string());
  }
  ShowSelectedIndicator(position, size);
  engine::GameObject* object = currentBuildedItemObject->buildingItemGO.Get();
  if (CameraController* camera = CameraController::Instance(); camera != nullptr && object != nullptr)
    camera->MoveCameraToPosition(object->transform().Position());
}

void BuildingAssistant::ShowSelectedIndicator(const glm::vec3& position, const glm::vec3& size) {
  engine::GameObject* frame = selectIndicator.Get();
  if (frame == nullptr) return;
  frame->SetActive(true);
  // Only x and z follow the item. The frame keeps the height set in the scene.
  const glm::vec3 local = frame->transform().LocalPosition();
  frame->transform().LocalPosition({position.x, local.y, position.z});
  // glm::quat takes w first, so this is the rotation that turns nothing.
  frame->transform().LocalRotation(glm::quat(1, 0, 0, 0));
  if (auto* area = frame->GetComponent<SelectItemController>()) area->ChangeArea(size);
}

void BuildingAssistant::HideSelectedIndicator() {
  // The windows are closed before the frame is looked up, so they close even in a scene without
  // one.
  if (UIAssistant* broker = UIAssistant::Instance()) {
    broker->CloseManageBuildingWnd();
    broker->CloseManageFurnitureWnd();
  }
  engine::GameObject* frame = selectIndicator.Get();
  if (frame == nullptr) return;
  frame->SetActive(false);
  const glm::vec3 local = frame->transform().LocalPosition();
  frame->transform().LocalPosition({0, local.y, 0});
}

// Levels of one building share improveName: from level 1 it looks for level 2 with the same name
// and returns the first hit. It gives null at the last level, and also where a level is left out
// of the chain.
std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> BuildingAssistant::GetNextLevelBuildingBleprint(
    const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint) {
  if (!blueprint) return nullptr;
  for (const auto& candidate : Velkin::Pallimor::InventoryManager::GetBuildingBlueprints()) {
    if (candidate->level == blueprint->level + 1 && candidate->improveName == blueprint->improveName)
      return candidate;
  }
  return nullptr;
}

engine::GameObject* BuildingAssistant::CreateHiddenBuildingItem(
    const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint) {
  // A moved item keeps its scene object, so no second copy is made and no template is needed.
  if (currentBuildingMode == BuildingModes::Update && currentBuildedItemObject)
    return currentBuildedItemObject->buildingItemGO.Get();
  const std::string path = BuiltItemTemplate(blueprint);
  if (path.empty() || !engine().Templates().Exists(path)) {
    BuildingLog(platform::LogLevel::Error,
                "Building: no template \"" + path + "\" to draw a built item with");
    return nullptr;
  }
  engine::GameObject* object = engine().Templates().Instantiate(path);
  // Stays hidden until DrawPlaceBuildingItem has set its place, so it is not seen at the
  // template's position.
  if (object != nullptr) object->SetActive(false);
  return object;
}

// Creates or reuses the item's object, names it, places it and shows it. Null means nothing was
// drawn, for want of a blueprint, a template or a vehicle point.
engine::GameObject* BuildingAssistant::DrawPlaceBuildingItem(
    const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint, const Cell& cell,
    float rotateAngle) {
  if (!blueprint) return nullptr;
  engine::GameObject* object = CreateHiddenBuildingItem(blueprint);
  if (object == nullptr) return nullptr;
  // For a result item Wall1 in row 4, column 9, side Left, the name is "Wall1_4,9_Left".
  object->Name(BuiltItemName(blueprint) + "_" + std::to_string(cell.mapJ) + "," + std::to_string(cell.mapI) +
               "_" + std::string(Cell::PositionName(cell.position)));
  // A completed vehicle ignores its cell and angle: it stands on the child of
  // vehiclesLocationPoints named by assembledName.
  if (blueprint->constructionType == ConstructionTypes::VehicleCompleted) {
    engine::GameObject* point =
        vehiclesLocationPoints ? vehiclesLocationPoints->FindChild(blueprint->assembledName) : nullptr;
    if (point == nullptr) {
      BuildingLog(platform::LogLevel::Error, "Building: no vehicle point \"" + blueprint->assembledName +
                                                 "\"; the vehicle is not drawn");
      // A fresh copy is discarded. In Update mode the object belongs to an existing item, so it is
      // kept.
      if (currentBuildingMode != BuildingModes::Update) engine::Remove(object);
      return nullptr;
    }
    object->SetActive(true);
    object->SetParent(point, false);
    object->transform().LocalPosition({0, 0, 0});
    object->transform().LocalRotation(glm::quat(1, 0, 0, 0));
    return object;
  }
  // A moved item already has its parent; only new objects are put under the container.
  if (currentBuildingMode != BuildingModes::Update && buildingsCont)
    object->SetParent(buildingsCont.Get(), false);
  // Items stand at height 0 of the container; the cell's own height is not used.
  glm::vec3 position{cell.posX, 0, cell.posZ};
  glm::quat rotation(1, 0, 0, 0);
  if (blueprint->constructionType == ConstructionTypes::Construction) {
    // A wall moves from the cell centre to its side: centre x 7 with deltaX 1 and side Left gives
    // x 6, turned by 90 degrees.
    position += cell.DeltaPosition();
    rotation = engine::math::FromEuler(cell.DeltaRotation());
  }
  object->transform().LocalPosition(position);
  object->transform().LocalRotation(rotation);
  // Comes after position and rotation are set, because the pivot's world position depends on both.
  // Without a "RotatePoint" child the object turns about its own origin.
  if (blueprint->isRotate) {
    engine::GameObject* pivot = object->FindChild("RotatePoint");
    const glm::vec3 at = pivot != nullptr ? pivot->transform().Position() : object->transform().Position();
    object->transform().RotateAround(at, engine::math::kUp, rotateAngle);
  }
  object->SetActive(true);
  return object;
}

// Draws each saved item and adds it to buildedItemsGO without clearing that list. Drawing again
// therefore needs ResetBuildingContainer first, or the items appear twice.
void BuildingAssistant::DrawBuildedItems() {
  std::vector<std::shared_ptr<BuildedItemObject>> ruinsWithoutModel;
  // A copy: drawing changes nothing in the list, the removals after it do.
  const std::vector<std::shared_ptr<BuildingItem>> items = buildingCollection.buildingItems;
  for (const auto& item : items) {
    if (!item) continue;
    // Set before CellItem() below, which copies them into the cell that decides where a wall
    // stands.
    item->DeltaX(deltaX);
    item->DeltaZ(deltaZ);
    const auto blueprint = item->BuildingInventoryItem();
    if (!blueprint) {
      // insert reports true only for a new name, so ten walls with the same missing blueprint give
      // one log line.
      if (missingBlueprints_.insert(item->blueprintName).second)
        BuildingLog(platform::LogLevel::Error, "Building: no blueprint \"" + item->blueprintName +
                                                   "\"; its items stay in the building file undrawn");
      continue;
    }
    engine::GameObject* object = DrawPlaceBuildingItem(blueprint, item->CellItem(), item->rotateAngle);
    if (object == nullptr) continue;
    auto* controller = object->GetComponentInChildren<BuildingController>();
    // BringDamageBuilding finds an item's controllers by this pointer, so the controller must hold
    // the very object from the collection.
    if (controller != nullptr) controller->buildingItem = item;
    // Only blueprints marked as ruinable leave a ruin; other items are drawn as usual even at
    // durability 0.
    const bool ruin = blueprint->isCanBeRuined && item->durability <= 0;
    const bool ruinModel = controller != nullptr && controller->destroyedModel;
    if (ruin && ruinModel) {
      if (auto* marker = object->GetComponentInChildren<MapMarker>()) marker->hide();
      if (controller->buildingModel) controller->buildingModel->SetActive(false);
      controller->destroyedModel->SetActive(true);
    }
    auto built = std::make_shared<BuildedItemObject>(item, object);
    buildedItemsGO.push_back(built);
    // An object with both triggers gets the name on its box only.
    if (auto* box = object->GetComponent<Velkin::Pallimor::BoxTrigger>()) {
      box->uniqueName(item->uniqueName);
    } else if (auto* station = object->GetComponent<Velkin::Pallimor::CraftingLayoutTrigger>()) {
      station->uniqueName = item->uniqueName;
    }
    if (auto* saver = object->GetComponent<Tessaro::Inventory::ObjectSaverLoader>())
      saver->LoadBuiltObject(item->uniqueName);
    // A ruin with no model to show is taken out of the base, but only after the loop.
    if (ruin && !ruinModel) ruinsWithoutModel.push_back(built);
  }
  // Each removal also rewrites the file, so these items are gone from the saved base as well.
  for (const auto& built : ruinsWithoutModel) RemoveBuildedItemObject(built, true);
  ShowMainNavFloor();
  SetNavmeshWalkableLayer();
  // Comes last, so the navigation mesh is updated with the floor shown and the layers set.
  UpdateNavMesh();
}

// Takes the item out of both lists, saves, and then removes its scene object. The lists are
// matched by pointer, so built must be the drawn entry itself; the overload below finds it by key.
void BuildingAssistant::RemoveBuildedItemObject(const std::shared_ptr<BuildedItemObject>& built,
                                                [[maybe_unused]] bool isRemoveRoofCell) {
  if (!built) return;
  std::erase(buildedItemsGO, built);
  std::erase(buildingCollection.buildingItems, built->buildingItem);
  buildingCollection.Save();
  if (engine::GameObject* object = built->buildingItemGO.Get()) engine::Remove(object);
  // A wall's side leaves the roof branches with roofs.
}

void BuildingAssistant::RemoveBuildedItemObject(const std::shared_ptr<BuildingItem>& item) {
  if (!item) return;
  const std::string key = item->Key();
  for (const auto& built : buildedItemsGO) {
    if (built && built->buildingItem && built->buildingItem->Key() == key) {
      // Passes its own shared_ptr, because built refers to an element of the list that the call
      // erases from. The return must follow at once, since the erase invalidates the loop.
      RemoveBuildedItemObject(std::shared_ptr<BuildedItemObject>(built), true);
      return;
    }
  }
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

// Callers take a negative number to mean that no layer has this name, and then change nothing.
int32_t BuildingAssistant::LayerNumber(std::string_view layerName) const {
  return engine().Module<engine::PhysicsWorld>().layers().NameToLayer(layerName);
}

// Goes down the tree, but stops at an inactive child, which keeps its layer together with
// everything below it.
void BuildingAssistant::ChangeBuildedItemLayer(engine::GameObject& object, int32_t layer) {
  object.Layer(layer);
  for (engine::GameObject* child : object.Children()) {
    if (child->IsAlive() && child->ActiveSelf()) ChangeBuildedItemLayer(*child, layer);
  }
}

void BuildingAssistant::ChangeBuildedItemLayer(engine::GameObject& object, std::string_view layerName) {
  const int32_t layer = LayerNumber(layerName);
  if (layer >= 0) ChangeBuildedItemLayer(object, layer);
}

void BuildingAssistant::ChangeBuildedItemsLayer(std::string_view layerName) {
  // Looked up once for the whole list, before the loop.
  const int32_t layer = LayerNumber(layerName);
  if (layer < 0) return;
  for (const auto& built : buildedItemsGO) {
    if (engine::GameObject* object = built ? built->buildingItemGO.Get() : nullptr)
      ChangeBuildedItemLayer(*object, layer);
  }
}

// Changes the controller's object and its active descendants, not the whole item, and only where
// the controller asks for it.
void BuildingAssistant::SetNavmeshWalkableLayer() {
  for (const auto& built : buildedItemsGO) {
    engine::GameObject* object = built ? built->buildingItemGO.Get() : nullptr;
    auto* controller = object != nullptr ? object->GetComponentInChildren<BuildingController>() : nullptr;
    if (controller != nullptr && controller->isNavmeshWalkableCollider)
      ChangeBuildedItemLayer(controller->gameObject(), kNavmeshWalkableLayer);
  }
}

void BuildingAssistant::ChangeBuildedFurnitureLayer(std::string_view layerName) {
  const int32_t layer = LayerNumber(layerName);
  if (layer < 0) return;
  for (const auto& built : buildedItemsGO) {
    engine::GameObject* object = built ? built->buildingItemGO.Get() : nullptr;
    // Completed vehicles get this layer too, since IsFurnitureType includes them.
    if (object != nullptr && IsFurnitureType(built->buildingItem)) ChangeBuildedItemLayer(*object, layer);
  }
}

// Kept in the preferences like the wave and raid flags below, apart from the building file, so
// ResetBuildingData leaves it alone. An unset flag reads as false.
bool BuildingAssistant::IsRoofOn() { return PlayerPrefsX::GetBool("IsRoofOn", false); }

// Needs an installed platform for its clock. A missing date and one that does not parse both give
// the present time, and nothing is stored by reading.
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
  // Stays empty for any type other than Furniture; the message then carries no category.
  std::optional<BuildingInventoryType::BuildingInventoryTypes> category;
  if (blueprint->constructionType == ConstructionTypes::Furniture)
    category = BuildingInventoryType::BuildingInventoryTypes::Furniture;
  if (platform::Installed())
    platform::Current().Messenger().Broadcast(platform::MessengerMode::DontRequireListener,
                                              UIEvent::OPEN_BUILDING_WND, true, category);
  // Set after the broadcast, so a listener that calls ResetCurrentBuildingItem during it does not
  // clear the choice.
  currentBlueprint = blueprint;
}

// Lists a blueprint once per slot that holds its item, whatever the slot's amount: two slots in
// one collection and one in another give three entries.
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
      // Inserts as many copies as there are slots; no slots means no entry.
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

// Reads the file, so the items are separate objects: changing them does not touch the drawn base,
// and comparing them by pointer with drawn items fails.
std::vector<std::shared_ptr<BuildingItem>> BuildingAssistant::GetAllBuldings() {
  return BuildingCollection::Load().buildingItems;
}

void BuildingAssistant::ShowBuildingExitLocationPopup() {
  if (ExitLocationPopupController* popup = exitLocationPopup.Get()) popup->OnShow();
}

// Empties the base in the scene, in memory and in the file.
void BuildingAssistant::ResetBuildingData() {
  if (buildingsCont) {
    // A copy again, since removal may change the container's children.
    const std::vector<engine::GameObject*> built = buildingsCont->Children();
    for (engine::GameObject* child : built) engine::Remove(child);
  }
  buildingCollection.buildingItems.clear();
  buildingCollection.roofBranches.clear();
  buildingCollection.Save();
  buildedItemsGO.clear();
  UpdateNavMesh();
  // Set last: until it is stored, the next OnCreate starts the reset again.
  PlayerPrefsX::SetBool("isGameHasBeenInstalled", true);
}

// Clears only what is drawn. The collection and the file keep their items, so DrawBuildedItems can
// draw them anew.
void BuildingAssistant::ResetBuildingContainer() {
  if (buildingsCont) {
    const std::vector<engine::GameObject*> built = buildingsCont->Children();
    for (engine::GameObject* child : built) engine::Remove(child);
  }
  buildedItemsGO.clear();
}

// Lowers the item's durability, saves that one value and, once nothing is left, changes the scene
// object. 37.5 minus 40 gives -2.5, which is stored as it is. The item stays in the collection, so
// the next drawing treats it as a ruin if its blueprint allows that.
void BuildingAssistant::BringDamageBuilding(const std::shared_ptr<BuildingItem>& buildingItem, float damage) {
  if (!buildingItem) return;
  buildingItem->durability -= damage;
  // Saved before the check below, so the last blow is in the file too.
  BuildingCollection::SaveDurability(*buildingItem);
  if (buildingItem->durability > 0) return;
  for (BuildingController* building : engine::FindObjectsOfType<BuildingController>(true)) {
    // Compares pointers, so only a controller holding this same object reacts; an item from
    // GetAllBuldings matches none.
    if (building->buildingItem != buildingItem) continue;
    if (building->buildingModel) building->buildingModel->SetActive(false);
    // The model with the "destroy" animation is preferred, then the still ruin. With neither, the
    // controller's object is removed.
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
