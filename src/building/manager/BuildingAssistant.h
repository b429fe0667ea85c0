#pragma once
// The home base's building service, present in the home scene only. So far the building mode's
// state the player, the camera and the HUD read, the selections a tap makes, and leaving or
// starting a placement; the grid's drawing, placement and the saved base come with base building.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "building/file/BuildingCollection.h"
#include "building/file/BuildingItem.h"
#include "building/grid/Cell.h"
#include "building/windows/BuildingInventoryType.h"
#include "engine/Ref.h"
#include "engine/SingleInstance.h"

namespace Velkin::Pallimor {
class CraftingBlueprint;
}
class BuildingController;
class BuildingItem;

class BuildingAssistant : public engine::SingleInstance<BuildingAssistant> {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // Makes the grid cell at this point the current cell.
  void InitCell(const glm::vec3& cellPoint, bool isAutoSelect, bool isFirstTimeAutoSelectCell);
  // Makes the built object the selected one.
  void SelectBuilding(BuildingController& building);
  // Restores the normal look of every built item.
  void ShowAllBuildigs();
  // Leaves the current placement: no blueprint, item toggles of the building window off, the
  // empty hint.
  void ResetCurrentBuildingItem();
  // Closes the manage windows and drops the selection.
  void HideSelectedIndicator();
  void ShowGrid();
  void HideGrid();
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
  // The stored bool "isRaiderAttackPassed": the raiders took the base without a fight, so its next
  // start opens the closed rooms.
  static bool IsRaiderAttackPassed();
  static void IsRaiderAttackPassed(bool value);
  // The built items of the saved building; empty when nothing is built.
  static std::vector<std::shared_ptr<BuildingItem>> GetAllBuldings();
  // Shows the home exit's popup, when the scene has one.
  void ShowBuildingExitLocationPopup();
  // Removes every built object from the scene; the saved building stays.
  void ResetBuildingContainer();
  // Breaches the closed rooms of a pending raid; so far nothing, the pending flag stays for base
  // building to act on.
  void RunRaiderAttack() {}
  // Redraws the base from the saved building; so far nothing is drawn.
  void DrawBuildedItems() {}

  bool isBuildingMode = false;
  std::optional<BuildingInventoryType::BuildingInventoryTypes> currentBuildingType;
  std::optional<BuildingInventoryType::BuildingInventoryTypes> autoBuildingType;
  bool gridShown = false;
  // The blueprint chosen for placing, or none: a tap then picks a cell, else a built object.
  std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> currentBlueprint;

  // What the last selections chose.
  bool hasCurrentCell = false;
  glm::vec3 currentCellPoint{0, 0, 0};
  bool currentCellAutoSelected = false;
  bool currentCellFirstTimeAutoSelected = false;
  engine::Ref<BuildingController> selectedBuilding;

  // Every grid cell, ascending rows, within a row ascending columns; the cell objects share them.
  std::vector<std::shared_ptr<Cell>> grid;
  // The saved building, as the home scene changes it.
  BuildingCollection buildingCollection;
};
