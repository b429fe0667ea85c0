#pragma once
// Built parts of the home base made in code as the base's building pairs them: a building
// blueprint in the fixture database, and a part with its controller, saved item, models and the
// "Destructible" volume that the wreckers touch.
#include <memory>
#include <string>

#include "building/file/BuildingItem.h"
#include "building/objects/BuildingController.h"
#include "engine/Contact.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "inventory/database/BlueprintCategory.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/database/ItemDatabase.h"

namespace vorlane::testing {

inline void AddBuildingBlueprint(Velkin::Pallimor::ItemDatabase& db, const std::string& name, bool ruinable) {
  const auto building = static_cast<size_t>(BlueprintCategory::Building);
  while (db.craftingCategories.size() <= building)
    db.craftingCategories.push_back(std::make_shared<Velkin::Pallimor::CraftingCategory>());
  auto blueprint = std::make_shared<Velkin::Pallimor::CraftingBlueprint>();
  blueprint->useItemResultNameAndDescription = false;
  blueprint->customName = name;
  blueprint->isCanBeRuined = ruinable;
  db.craftingCategories[building]->blueprints.push_back(blueprint);
}

// The part's item sits at cell (4, 2) "Left"; its volume is the object's last child.
inline BuildingController* BuiltPart(engine::Engine& engine, const std::string& blueprint,
                                     const glm::vec3& at, float durability = 150,
                                     const std::string& volume = "Volume") {
  engine::GameObject* object = engine.CreateObject(blueprint);
  object->transform().Position(at);
  auto* building = object->AddComponent<BuildingController>();
  building->buildingItem = std::make_shared<BuildingItem>();
  building->buildingItem->blueprintName = blueprint;
  building->buildingItem->uniqueName = blueprint;
  building->buildingItem->cellI = 4;
  building->buildingItem->cellJ = 2;
  building->buildingItem->position = Cell::Positions::Left;
  building->buildingItem->durability = durability;
  building->buildingModel = engine::GameObject::Create("Model", object);
  building->destroyedModel = engine::GameObject::Create("Ruin", object);
  building->destroyedModel->SetActive(false);
  engine::GameObject::Create(volume, object)->Tag("Destructible");
  return building;
}

// A contact with the part's volume.
inline engine::Contact TouchPart(BuildingController* building) {
  return engine::Contact{building->gameObject().Children().back(), nullptr, true};
}

}  // namespace vorlane::testing
