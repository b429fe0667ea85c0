#pragma once
// On every built object: its models and the saved item it belongs to. So far selecting it;
// wear and ruin come with base building.
#include <memory>

#include "building/file/BuildingItem.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class BuildingController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Selects this object in the building service; nothing without a building item.
  void SelectObject();

  engine::Ref<engine::GameObject> buildingModel;
  engine::Ref<engine::GameObject> destroyingModel;
  engine::Ref<engine::GameObject> destroyedModel;
  std::shared_ptr<BuildingItem> buildingItem;
};
