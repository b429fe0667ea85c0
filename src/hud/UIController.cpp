/*
 * Turns messages and button clicks into windows switched on and off. OnActivate connects the two
 * buttons, the window messages and the first loot collection, and keeps the handles in three lists
 * that Unsubscribe empties. Window requests end in OnOpenWindow or OnCloseWindow, while building
 * requests pass through OpenBuildingWnd, which also prepares BuildingAssistant and the camera.
 * Changes in the collection lead only to a new count on the furniture badge.
 */
#include "hud/UIController.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "analytics/DevToDevVorlane.h"
#include "building/manager/BuildingAssistant.h"
#include "building/windows/UIAssistant.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/UIEvent.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/InventoryManager.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "platform/events/Messenger.h"
#include "player/CameraController.h"

ENGINE_REGISTER(UIController);

void UIController::Describe(engine::TypeDescription& t) {
  t.Field("windowTag", &UIController::windowTag);
  t.Field("UI", &UIController::UI);
  t.Field("buldingBtn", &UIController::buldingBtn);
  t.Field("furnitureCountMark", &UIController::furnitureCountMark);
  t.Field("furnitureCountText", &UIController::furnitureCountText);
  t.Field("debugBtn", &UIController::debugBtn);
  t.Field("buildingWnd", &UIController::buildingWnd);
  t.Field("confirmBuildingWnd", &UIController::confirmBuildingWnd);
  t.Field("manageBuildingWnd", &UIController::manageBuildingWnd);
  t.Field("manageFurnitureWnd", &UIController::manageFurnitureWnd);
  t.Field("debugWnd", &UIController::debugWnd);
}

// ---- Life cycle

void UIController::OnCreate() { UpdateFurnitureCountInformation(); }

// Each connection made here captures `this`, so its handle must be stored in one of the three
// lists. A handle left out would not be released by Unsubscribe.
void UIController::OnActivate() {
  // The button opens building mode with no category and isAutoBuild false; the OPEN_BUILDING_WND
  // message can choose both.
  if (buldingBtn)
    clicks_.emplace_back(
        buldingBtn->onClick.AddListener(*this, [this] { OpenBuildingWnd(false, std::nullopt); }));
  if (debugBtn)
    clicks_.emplace_back(
        debugBtn->onClick.AddListener(*this, [this] { OnOpenWindow(debugWnd.Get(), false); }));

  // Without installed platform services only the messages are skipped; the buttons and the
  // collection are still connected.
  if (platform::Installed()) {
    platform::Messenger& messenger = platform::Current().Messenger();
    // Shortcut for messages without arguments. The inner lambda copies `handler`, because it runs
    // long after this function has returned. Messages with arguments are registered one by one,
    // with their types spelled out to match the broadcaster's.
    const auto hear = [&](std::string_view name, void (UIController::*handler)()) {
      messages_.push_back(messenger.AddListener<>(name, [this, handler] { (this->*handler)(); }));
    };
    hear(UIEvent::SHOW_UI, &UIController::OnShowUI);
    hear(UIEvent::HIDE_UI, &UIController::OnHideUI);
    messages_.push_back(messenger.AddListener<engine::GameObject*, bool>(
        UIEvent::OPEN_WINDOW,
        [this](engine::GameObject* window, bool closeOthers) { OnOpenWindow(window, closeOthers); }));
    messages_.push_back(messenger.AddListener<engine::GameObject*>(
        UIEvent::CLOSE_WINDOW, [this](engine::GameObject* window) { OnCloseWindow(window); }));
    messages_.push_back(messenger.AddListener<bool, Category>(
        UIEvent::OPEN_BUILDING_WND,
        [this](bool isAutoBuild, Category category) { OnOpenBuildingWnd(isAutoBuild, category); }));
    hear(UIEvent::CLOSE_BUILDING_WND, &UIController::OnCloseBuildingWnd);
    hear(UIEvent::OPEN_CONFIRM_BUILDING_WND, &UIController::OnOpenConfirmBuildingWnd);
    hear(UIEvent::CLOSE_CONFIRM_BUILDING_WND, &UIController::OnCloseConfirmBuildingWnd);
    hear(UIEvent::OPEN_MANAGE_BUILDING_WND, &UIController::OnOpenManageBuildingWnd);
    hear(UIEvent::CLOSE_MANAGE_BUILDING_WND, &UIController::OnCloseManageBuildingWnd);
    hear(UIEvent::OPEN_MANAGE_FURNITURE_WND, &UIController::OnOpenManageFurnitureWnd);
    hear(UIEvent::CLOSE_MANAGE_FURNITURE_WND, &UIController::OnCloseManageFurnitureWnd);
  }

  const auto collections = Velkin::Pallimor::InventoryManager::GetLootToCollections();
  // Only the first loot collection is followed. If there is none when the component is activated,
  // these signals don't refresh the badge until a later activation finds one.
  if (!collections.empty() && collections.front().collection != nullptr) {
    Velkin::Pallimor::ItemCollectionBase& first = *collections.front().collection;
    // The handlers ignore the signals' arguments, whatever they are, because the badge is counted
    // afresh each time and not adjusted by one.
    collection_.emplace_back(
        first.OnAddedItem.Connect(*this, [this](auto&&...) { UpdateFurnitureCountInformation(); }));
    collection_.emplace_back(
        first.OnRemovedItem.Connect(*this, [this](auto&&...) { UpdateFurnitureCountInformation(); }));
    collection_.emplace_back(
        first.OnSwappedItems.Connect(*this, [this](auto&&...) { UpdateFurnitureCountInformation(); }));
    collection_.emplace_back(
        first.OnUsedItem.Connect(*this, [this](auto&&...) { UpdateFurnitureCountInformation(); }));
    collection_.emplace_back(
        first.OnResized.Connect(*this, [this](auto&&...) { UpdateFurnitureCountInformation(); }));
  }
}

// The button is only ever switched on here; in a scene with another name it keeps the state the
// layout gave it.
void UIController::OnBegin() {
  if (buldingBtn && engine().Scenes().ActiveScene().name == "Level01")
    buldingBtn->gameObject().SetActive(true);
}

void UIController::OnDeactivate() { Unsubscribe(); }

void UIController::OnRemove() { Unsubscribe(); }

// Dropping the handles ends the subscriptions. It runs from both OnDeactivate and OnRemove, and
// the later call just finds empty lists.
void UIController::Unsubscribe() {
  clicks_.clear();
  messages_.clear();
  collection_.clear();
}

// ---- Messages

void UIController::OnShowUI() {
  if (UI) UI->SetActive(true);
}

void UIController::OnHideUI() {
  if (UI) UI->SetActive(false);
}

void UIController::OnOpenWindow(engine::GameObject* window, bool isCloseOthers) {
  // The others are closed before the new window is shown. A null window with isCloseOthers closes
  // every tagged window and opens none.
  if (isCloseOthers) CloseAllWindows(window);
  if (window != nullptr) window->SetActive(true);
}

void UIController::OnCloseWindow(engine::GameObject* window) {
  if (window != nullptr) window->SetActive(false);
}

void UIController::CloseAllWindows(engine::GameObject* openWindow) {
  // Windows are found by tag alone, so one without `windowTag` stays open.
  for (engine::GameObject* window : engine::GameObject::FindAllWithTag(windowTag)) {
    if (window != openWindow) OnCloseWindow(window);
  }
}

void UIController::OnOpenBuildingWnd(bool isAutoBuild, Category category) {
  OpenBuildingWnd(isAutoBuild, category);
}

void UIController::OnCloseBuildingWnd() { OnCloseWindow(buildingWnd.Get()); }
void UIController::OnOpenConfirmBuildingWnd() { OnOpenWindow(confirmBuildingWnd.Get(), false); }
void UIController::OnCloseConfirmBuildingWnd() { OnCloseWindow(confirmBuildingWnd.Get()); }
void UIController::OnOpenManageBuildingWnd() { OnOpenWindow(manageBuildingWnd.Get(), false); }
void UIController::OnCloseManageBuildingWnd() { OnCloseWindow(manageBuildingWnd.Get()); }
void UIController::OnOpenManageFurnitureWnd() { OnOpenWindow(manageFurnitureWnd.Get(), false); }
void UIController::OnCloseManageFurnitureWnd() { OnCloseWindow(manageFurnitureWnd.Get()); }

// ---- Building mode and the badge

void UIController::OpenBuildingWnd(bool isAutoBuild, Category category) {
  if (UIAssistant* broker = UIAssistant::Instance()) broker->HideUI();
  BuildingAssistant* building = BuildingAssistant::Instance();
  // The reset and the category come before the window is switched on, so code that runs on its
  // activation already finds them. Where there is no BuildingAssistant, the window still opens,
  // but without the mode flag and the grid.
  if (building != nullptr) {
    building->ResetCurrentBuildingItem();
    building->autoBuildingType = category;
  }
  OnOpenWindow(buildingWnd.Get(), false);
  if (building != nullptr) {
    building->isBuildingMode = true;
    building->ShowGrid();
  }
  if (CameraController* camera = CameraController::Instance()) camera->SetBuildingMode(isAutoBuild);
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->BuildingMenuOpen();
}

void UIController::UpdateFurnitureCountInformation() {
  // Both the mark and the text are needed; with either missing, the badge is left alone.
  if (!furnitureCountMark || !furnitureCountText) return;
  // Only the home has the building service; elsewhere the badge stays as the layout left it.
  BuildingAssistant* building = BuildingAssistant::Instance();
  if (building == nullptr) return;
  const auto count = static_cast<std::int64_t>(building->GetFurnitureBlueprint().size());
  // The number is written before the mark is shown, so the badge doesn't appear with an old count.
  // Three blueprints give "3" and a visible mark.
  if (count > 0) furnitureCountText->text = platform::culture::FormatInt(count);
  furnitureCountMark->gameObject().SetActive(count > 0);
}
