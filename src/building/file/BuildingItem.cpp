#include "building/file/BuildingItem.h"

#include "inventory/database/CraftingBlueprint.h"
#include "inventory/framework/InventoryManager.h"

std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> BuildingItem::BuildingInventoryItem() const {
  return Velkin::Pallimor::InventoryManager::GetBuildingBlueprint(blueprintName);
}

std::string BuildingItem::Key() const {
  return blueprintName + "_" + std::to_string(cellJ) + "_" + std::to_string(cellI) + "_" + position;
}
