#pragma once
// The HUD's window router: the listener side of the window messages. It shows and hides the
// HUD root, opens and closes windows on request (closing the others by their tag), and enters
// the home's building mode. It owns the building button (shown only at home), the developer
// button and the badge counting the furniture the player carries.
#include <optional>
#include <string>
#include <vector>

#include "building/windows/BuildingInventoryType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "platform/Subscription.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIController : public engine::Component {
 public:
  using Category = std::optional<BuildingInventoryType::BuildingInventoryTypes>;

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnActivate() override;
  void OnBegin() override;
  void OnDeactivate() override;
  void OnRemove() override;

  // The message handlers.
  void OnShowUI();
  void OnHideUI();
  // With isCloseOthers, first closes every other tagged window; then shows the window, if any.
  void OnOpenWindow(engine::GameObject* window, bool isCloseOthers);
  void OnCloseWindow(engine::GameObject* window);
  // Closes every active object carrying `windowTag` except `openWindow`.
  void CloseAllWindows(engine::GameObject* openWindow);
  void OnOpenBuildingWnd(bool isAutoBuild, Category category);
  void OnCloseBuildingWnd();
  void OnOpenConfirmBuildingWnd();
  void OnCloseConfirmBuildingWnd();
  void OnOpenManageBuildingWnd();
  void OnCloseManageBuildingWnd();
  void OnOpenManageFurnitureWnd();
  void OnCloseManageFurnitureWnd();

  // Enters building mode: the HUD root hidden, the placement reset, the building window and the
  // grid shown, the camera in building mode, the report.
  void OpenBuildingWnd(bool isAutoBuild, Category category);
  // The badge: the number of furniture pieces carried, hidden at 0 (the text keeps its value).
  void UpdateFurnitureCountInformation();

  // ---- Set in the scene.
  std::string windowTag;
  engine::Ref<engine::GameObject> UI;
  engine::Ref<engine::Button> buldingBtn;
  engine::Ref<engine::Image> furnitureCountMark;
  engine::Ref<engine::Text> furnitureCountText;
  engine::Ref<engine::Button> debugBtn;
  engine::Ref<engine::GameObject> buildingWnd;
  engine::Ref<engine::GameObject> confirmBuildingWnd;
  engine::Ref<engine::GameObject> manageBuildingWnd;
  engine::Ref<engine::GameObject> manageFurnitureWnd;
  engine::Ref<engine::GameObject> debugWnd;

 private:
  void Unsubscribe();

  // Only the router's own clicks: calls bound in the scene, and other code's listeners, stay.
  std::vector<engine::ScopedConnection> clicks_;
  std::vector<platform::Subscription> messages_;
  std::vector<engine::ScopedConnection> collection_;
};
