#include "building/manager/BuildingAssistant.h"

#include <string>

#include "building/file/BuildingCollection.h"
#include "building/objects/BuildingController.h"
#include "building/windows/UIAssistant.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "hud/UIEvent.h"
#include "inventory/collections/ICollectionItem.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "locations/exits/ExitLocationPopupController.h"
#include "platform/Services.h"
#include "platform/events/Messenger.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(BuildingAssistant);

void BuildingAssistant::Describe(engine::TypeDescription& t) {
  t.Field("isBuildingMode", &BuildingAssistant::isBuildingMode);
}

void BuildingAssistant::OnCreate() { ClaimInstance(false); }

void BuildingAssistant::OnRemove() { ReleaseInstance(); }

void BuildingAssistant::InitCell(const glm::vec3& cellPoint, bool isAutoSelect,
                                 bool isFirstTimeAutoSelectCell) {
  hasCurrentCell = true;
  currentCellPoint = cellPoint;
  currentCellAutoSelected = isAutoSelect;
  currentCellFirstTimeAutoSelected = isFirstTimeAutoSelectCell;
}

void BuildingAssistant::SelectBuilding(BuildingController& building) { selectedBuilding = &building; }

void BuildingAssistant::ShowAllBuildigs() {
  // Built items keep their own materials until the base's drawing exists; nothing to restore.
}

void BuildingAssistant::ResetCurrentBuildingItem() {
  currentBlueprint.reset();
  hasCurrentCell = false;
  if (!platform::Installed()) return;
  platform::Messenger& messenger = platform::Current().Messenger();
  messenger.Broadcast(platform::MessengerMode::DontRequireListener,
                      UIEvent::UNCHECK_ALL_INVENTORY_ITEM_TOGGLE);
  messenger.Broadcast(platform::MessengerMode::DontRequireListener, UIEvent::UPDATE_BUILDING_HINT,
                      std::string());
}

void BuildingAssistant::HideSelectedIndicator() {
  if (UIAssistant* broker = UIAssistant::Instance()) {
    broker->CloseManageBuildingWnd();
    broker->CloseManageFurnitureWnd();
  }
  selectedBuilding = nullptr;
}

void BuildingAssistant::ShowGrid() { gridShown = true; }

void BuildingAssistant::HideGrid() { gridShown = false; }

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
