#pragma once
// On every built object (itself or a child): its models, its selection object, whether it is
// walkable, the objects shown with its use trigger, and the saved item it shows. Outside
// building mode it starts disabled, so taps reach it only while the building window is open.
#include <memory>
#include <vector>

#include "building/file/BuildingItem.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"

class BuildingController : public engine::Component, public engine::IPointerDownHandler {
 public:
  static void Describe(engine::TypeDescription& t);
  // Disabled unless a building service is in building mode.
  void OnCreate() override;
  void OnPointerDown(engine::PointerEventData& e) override;

  // SelectObject while the service is in building mode with no blueprint chosen.
  void Select();
  // Selects the item when it belongs to the open tab: floors and walls on Building, furniture on
  // Furniture, nothing without a tab or an item.
  void SelectObject();
  // Hands the item with its selection frame to the service; a ruin is never selected.
  void SetSelectedObject();

  engine::Ref<engine::GameObject> selectItemObj;
  engine::Ref<engine::GameObject> buildingModel;
  engine::Ref<engine::GameObject> destroyingModel;
  engine::Ref<engine::GameObject> destroyedModel;
  bool isNavmeshWalkableCollider = false;
  engine::Ref<engine::GameObject> _RangeHandler;
  std::vector<engine::Ref<engine::GameObject>> _extraSelectGOs;
  std::shared_ptr<BuildingItem> buildingItem;
};
