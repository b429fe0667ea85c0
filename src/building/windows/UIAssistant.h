#pragma once
// The building mode's window broker: each operation broadcasts the window message of its name,
// with nobody required to listen. The first one created stays.
#include <optional>

#include "building/windows/BuildingInventoryType.h"
#include "engine/SingleInstance.h"

namespace engine {
class GameObject;
}

class UIAssistant : public engine::SingleInstance<UIAssistant> {
 public:
  using Category = std::optional<BuildingInventoryType::BuildingInventoryTypes>;

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  void ShowUI();
  void HideUI();
  void OpenWnd(engine::GameObject* window, bool isCloseOthers);
  void CloseWnd(engine::GameObject* window);
  void OpenBuildingWnd(bool isAutoBuild, Category category);
  void CloseBuildingWnd();
  void OpenConfirmBuildingWnd();
  void CloseConfirmBuildingWnd();
  void OpenManageBuildingWnd();
  void CloseManageBuildingWnd();
  void OpenManageFurnitureWnd();
  void CloseManageFurnitureWnd();
};
