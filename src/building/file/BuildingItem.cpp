/*
 * Computes what a saved item does not store: its blueprint, its key, its grid cell and the far
 * corner of its footprint. The blueprint is found by name on each call, and the cell comes from
 * the grid of the current BuildingAssistant, so results depend on both being loaded.
 */
#include "building/file/BuildingItem.h"

#include "building/manager/BuildingAssistant.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/framework/InventoryManager.h"
#include "platform/culture/FloatText.h"

BuildingItem::BuildingItem(std::string uniqueName,
                           const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint,
                           const Cell& cell, float rotateAngle)
    : uniqueName(std::move(uniqueName)),
      cellI(cell.mapI),
      cellJ(cell.mapJ),
      rotateAngle(rotateAngle),
      position(cell.position) {
  // Without a blueprint the name stays empty and durability stays 0.
  if (blueprint) {
    blueprintName = blueprint->name();
    durability = blueprint->maxDurability;
  }
}

std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> BuildingItem::BuildingInventoryItem() const {
  return Velkin::Pallimor::InventoryManager::GetBuildingBlueprint(blueprintName);
}

void BuildingItem::BuildingInventoryItem(
    const std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>& blueprint) {
  blueprintName = blueprint ? blueprint->name() : std::string();
}

// The row goes before the column: Wall1 with cellI 9, cellJ 4 and side Left gives
// "Wall1_4_9_Left".
std::string BuildingItem::Key() const {
  return blueprintName + "_" + std::to_string(cellJ) + "_" + std::to_string(cellI) + "_" +
         std::string(Cell::PositionName(position));
}

Cell BuildingItem::CellItem() const {
  Cell cell;
  bool found = false;
  if (BuildingAssistant* service = BuildingAssistant::Instance()) {
    for (const auto& gridCell : service->grid) {
      if (gridCell && gridCell->mapI == cellI && gridCell->mapJ == cellJ) {
        // Copies the grid cell, so the item's side and half sizes set below do not reach the
        // shared one.
        cell = *gridCell;
        found = true;
        break;
      }
    }
  }
  if (!found) return Cell();
  cell.position = position;
  cell.deltaX = deltaX;
  cell.deltaZ = deltaZ;
  return cell;
}

void BuildingItem::CellItem(const Cell& cell) {
  cellI = cell.mapI;
  cellJ = cell.mapJ;
  position = cell.position;
}

// The anchor is the highest row: cellJ 9 with 3 rows gives 9 - 3 + 1 = 7, so the footprint is rows
// 7 to 9. An unknown blueprint counts as one cell.
int32_t BuildingItem::OppositeCellJ() const {
  const auto blueprint = BuildingInventoryItem();
  return blueprint ? cellJ - blueprint->row + 1 : cellJ;
}

int32_t BuildingItem::OppositeCellI() const {
  const auto blueprint = BuildingInventoryItem();
  return blueprint ? cellI - blueprint->col + 1 : cellI;
}

glm::vec3 BuildingItem::StringToVector3(std::string_view text) {
  glm::vec3 out{0, 0, 0};
  if (text.size() < 2) return out;
  text = text.substr(1, text.size() - 2);
  for (int part = 0; part < 3; ++part) {
    const size_t comma = text.find(',');
    out[part] = platform::culture::ParseFloat(text.substr(0, comma)).value_or(0.0f);
    // After the last comma the remaining parts keep their 0: "(1,2)" gives 1, 2, 0.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return out;
}
