#pragma once
// The home base's building service, one per home scene. It owns the grid of cells the player
// builds on and their cell objects, the saved building and its built objects, the placement
// state of building mode (blueprint, current cell, mode, tab) and the base's stored flags. Its
// creation step loads the building, lays the grid and draws the base; the windows, the camera's
// taps, the HUD and the home's raid drive the rest.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "building/file/BuildedItemObject.h"
#include "building/file/BuildingCollection.h"
#include "building/file/BuildingItem.h"
#include "building/grid/Cell.h"
#include "building/windows/BuildingInventoryType.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "engine/render/Material.h"
#include "platform/time/DateTime.h"

namespace Velkin::Pallimor {
class CraftingBlueprint;
}
namespace engine {
class NavMeshSurface;
}
class BuildingController;
class BuildingItem;
class ExitLocationPopupController;

class BuildingAssistant : public engine::SingleInstance<BuildingAssistant> {
 public:
  enum class BuildingModes : int32_t { None = 0, Create = 1, Update = 2 };
  using Category = std::optional<BuildingInventoryType::BuildingInventoryTypes>;

  // Layers every engine of the game has.
  static constexpr int32_t kBuildingLayer = 8;
  static constexpr int32_t kNavmeshWalkableLayer = 9;

  static void Describe(engine::TypeDescription& t);
  // Claims the instance when none is live, loads the building (wiping it on a new install), ends
  // any placement, lays the grid with its cell objects and draws the base.
  void OnCreate() override;
  void OnRemove() override;

  // The grid: cells laid from the world origin over the map plane's size, and their objects.
  void DrawGrid();
  void RemoveGrid();
  void ShowGrid();
  void HideGrid();

  // Makes the cell current and prepares the preview on it; no cell ends the placement.
  void InitCell(const std::shared_ptr<Cell>& cell, bool isAutoSelectCell, bool isFirstTimeAutoSelectCell);
  // The same on the current cell; nothing without one.
  void InitCell(bool isAutoSelectCell, bool isFirstTimeAutoSelectCell);
  // Ends the current placement: a move in progress goes back where it stood, no blueprint, cell
  // or preview, built objects on their resting layers, the item toggles off and the empty hint.
  void ResetCurrentBuildingItem();
  // Destroys the placement preview, when there is one.
  void RemovePreparedBuildingItem();

  // Selects the built item of equal key: its tab's manage window opens with the hint of what it
  // becomes, the frame shows at the position with the size and the camera glides to it.
  void SelectBuildedItem(const std::shared_ptr<BuildingItem>& item, const glm::vec3& position,
                         const glm::vec3& size);
  // The frame at the position's x and z (its own height kept), unturned, fitted to the size.
  void ShowSelectedIndicator(const glm::vec3& position, const glm::vec3& size);
  // Materials: every built item's own again (leaving building mode); the hidden material on the
  // category the open tab does not edit (walls on Furniture, furniture on Building; floors and
  // vehicles never); the mark material and back (the developer window). Hidden and marked
  // renderers keep their textures.
  void ShowAllBuildigs();
  void HideSomeBuildings();
  void SetMarkMaterial(BuildedItemObject& built);
  void SetUnmarkMaterial(BuildedItemObject& built);
  // The range object (alone, not its children) of every built item with one goes on the layer.
  void SetRangeHandlerLayer(int32_t layer);
  // Taps reach built objects only while their controllers are enabled.
  void AllBuildsSetBuildingControllerEnable(bool mode);
  static void SetBuildingControllerEnable(engine::GameObject* object, bool mode);
  // Closes the manage windows and hides the frame at x = z = 0; the selection stays.
  void HideSelectedIndicator();
  // The blueprint of the same construction one level up (same improveName), first in the
  // database's order; none for none.
  static std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> GetNextLevelBuildingBleprint(
      const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint);
  // Opens the building window for placing the blueprint (the furniture category for a furniture
  // blueprint) and starts placing it; nothing without a blueprint.
  void AutoBuildFurniture(const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint);
  // The furniture the player holds: each furniture blueprint with a result, once for every slot
  // of the loot-to collections that holds its first result item.
  std::vector<std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>> GetFurnitureBlueprint() const;
  // Lowers the item's durability by `damage` and saves it to the building file; at 0 or less the
  // placed object shows its destroying model (trigger "destroy"), else its destroyed model, or
  // without either goes. Needs no building service in the scene.
  static void BringDamageBuilding(const std::shared_ptr<BuildingItem>& buildingItem, float damage);

  // Stored flags of the base.
  static bool IsRoofOn();
  // The last creation of the home scene; a text that does not read as a date reads as now.
  static platform::DateTime DateLastVisit();
  static void DateLastVisit(const platform::DateTime& value);
  static bool IsZombieWavePassed();
  static void IsZombieWavePassed(bool value);
  // The raiders took the base without a fight, so its next start opens the closed rooms.
  static bool IsRaiderAttackPassed();
  static void IsRaiderAttackPassed(bool value);

  // The built items of the saved building; empty when nothing is built.
  static std::vector<std::shared_ptr<BuildingItem>> GetAllBuldings();
  // Shows the home exit's popup, when the scene has one.
  void ShowBuildingExitLocationPopup();
  // Empties the building and its file and marks the install as initialised.
  void ResetBuildingData();
  // Removes every built object under the buildings' container; the saved building stays.
  void ResetBuildingContainer();
  // Breaches the closed rooms of a pending raid; so far nothing, the pending flag stays for base
  // building to act on.
  void RunRaiderAttack() {}
  // Draws every saved item on its cell in the file's order (a ruin with its ruin model, one
  // without any leaving the file), gives containers and stations their saved names and
  // contents, then shows the main floor, sets the walkable layer and rebuilds the navigation.
  // An item whose blueprint is gone is skipped and kept.
  void DrawBuildedItems();
  // A hidden object for the blueprint: the moved item's own while moving, else a new copy of
  // "Building/<name of its first result item>"; none without a template.
  engine::GameObject* CreateHiddenBuildingItem(
      const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint);
  // The blueprint's object shown on the cell ("{item}_{row},{column}_{side}") under the
  // buildings' container, a wall on its side, turned about its "RotatePoint" when it turns; an
  // assembled vehicle at its vehicle point instead. None when it cannot be made.
  engine::GameObject* DrawPlaceBuildingItem(
      const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint, const Cell& cell,
      float rotateAngle);
  // Takes the built item out of the scene's list and the building (saved), and destroys its
  // object.
  void RemoveBuildedItemObject(const std::shared_ptr<BuildedItemObject>& built, bool isRemoveRoofCell);
  // The same for the built item of equal key; nothing when none has it.
  void RemoveBuildedItemObject(const std::shared_ptr<BuildingItem>& item);

  // Navigation: a rebuild of the home's surface, not waited for, and its main floor.
  void UpdateNavMesh();
  void ShowMainNavFloor();
  void HideMainNavFloor();
  // Roofs show by themselves; the building window's call has nothing to do.
  void ShowRoofs() {}
  std::vector<std::shared_ptr<BuildedItemObject>>& GetBuildedItemsGO() { return buildedItemsGO; }

  // Every built item's object and its active descendants on the layer.
  void ChangeBuildedItemsLayer(std::string_view layerName);
  // The same for furniture, assembled furniture and vehicles only.
  void ChangeBuildedFurnitureLayer(std::string_view layerName);
  // "NavmeshWalkableCollider" for the walkable built objects' controllers and their active
  // descendants.
  void SetNavmeshWalkableLayer();

  // Set in the scene.
  engine::Ref<engine::GameObject> mapP;
  engine::Ref<engine::GameObject> gridCont;
  engine::Ref<engine::GameObject> buildingsCont;
  engine::Ref<engine::NavMeshSurface> navMeshSurface;
  engine::Ref<engine::GameObject> vehiclesLocationPoints;
  // Template path of one cell object: a renderer whose box is the cell's size, a CellController.
  std::string cellTemplate;
  std::string roofShingleTemplate;
  engine::Ref<engine::GameObject> roofShingleCont;
  engine::MaterialPtr prepareActiveDrawMaterial;
  engine::MaterialPtr prepareNotActiveDrawMaterial;
  engine::MaterialPtr hiddenDrawMaterial;
  engine::MaterialPtr markMaterial;
  engine::Ref<engine::GameObject> mainNavFloor;
  engine::Ref<engine::GameObject> selectIndicator;
  engine::Ref<engine::GameObject> buildingHint;
  engine::Ref<ExitLocationPopupController> exitLocationPopup;

  // State.
  Category autoBuildingType;
  Category currentBuildingType;
  // The blueprint chosen for placing, or none: a tap then picks a cell, else a built object.
  std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> currentBlueprint;
  bool isBuildingMode = false;
  BuildingModes currentBuildingMode = BuildingModes::None;
  std::shared_ptr<Cell> currentCell;
  // Every grid cell, ascending rows, within a row ascending columns; the cell objects share them.
  std::vector<std::shared_ptr<Cell>> grid;
  engine::Ref<engine::GameObject> preparedBuildingItemGO;
  // The saved building, as the home scene changes it.
  BuildingCollection buildingCollection;
  std::vector<std::shared_ptr<BuildedItemObject>> buildedItemsGO;
  std::shared_ptr<BuildedItemObject> currentBuildedItemObject;
  float currRotationPrepareBuilding = 0;
  float cellWidth = 1;
  float cellHeight = 1;
  float cellOffsetX = 0.5f;
  float cellOffsetZ = 0.5f;
  int32_t startJ = 1;
  int32_t startI = 1;
  int32_t lastJ = 0;
  int32_t lastI = 0;
  // Half the cell template's size along x and z; every built item gets them.
  float deltaX = 1;
  float deltaZ = 1;

 private:
  // The cell template's renderer box and its own height; false without a template or renderer.
  bool CellTemplateShape(glm::vec3& size, float& height) const;
  void FIllGrid();
  static void ChangeBuildedItemLayer(engine::GameObject& object, int32_t layer);
  void ChangeBuildedItemLayer(engine::GameObject& object, std::string_view layerName);
  static void SetNormalMaterial(BuildedItemObject& built);
  void SetHideMaterial(BuildedItemObject& built);
  // The material given to each mesh renderer of the model, each keeping its own texture.
  static void SetTexturedMaterial(BuildedItemObject& built, const engine::MaterialPtr& material);
  int32_t LayerNumber(std::string_view layerName) const;

  // Blueprint names gone from the database, each logged once.
  std::set<std::string> missingBlueprints_;
};
