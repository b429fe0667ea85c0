/*
 * Turns method calls into messages on the platform's messenger, so callers can ask for windows
 * without knowing who shows them. The operations all go through the one Broadcast helper, and no
 * window state is kept here, so a caller gets no answer about whether a window opened.
 */
#include "building/windows/UIAssistant.h"

#include <string_view>
#include <utility>

#include "hud/UIEvent.h"
#include "platform/Services.h"
#include "platform/events/Messenger.h"

ENGINE_REGISTER(UIAssistant);

namespace {

// The arguments keep the types the callers pass, so changing a parameter type in a method below
// changes what its message carries.
template <class... Args>
void Broadcast(std::string_view name, Args&&... args) {
  // Current is reached only once a platform is installed; before that the message is dropped
  // silently, not queued.
  if (!platform::Installed()) return;
  platform::Current().Messenger().Broadcast(platform::MessengerMode::DontRequireListener, name,
                                            std::forward<Args>(args)...);
}

}  // namespace

void UIAssistant::Describe(engine::TypeDescription& t) {
  // The methods described here take no arguments; OpenWnd, CloseWnd and OpenBuildingWnd, which do,
  // are left out.
  t.Method("ShowUI", &UIAssistant::ShowUI);
  t.Method("HideUI", &UIAssistant::HideUI);
  t.Method("CloseBuildingWnd", &UIAssistant::CloseBuildingWnd);
  t.Method("OpenConfirmBuildingWnd", &UIAssistant::OpenConfirmBuildingWnd);
  t.Method("CloseConfirmBuildingWnd", &UIAssistant::CloseConfirmBuildingWnd);
  t.Method("OpenManageBuildingWnd", &UIAssistant::OpenManageBuildingWnd);
  t.Method("CloseManageBuildingWnd", &UIAssistant::CloseManageBuildingWnd);
  t.Method("OpenManageFurnitureWnd", &UIAssistant::OpenManageFurnitureWnd);
  t.Method("CloseManageFurnitureWnd", &UIAssistant::CloseManageFurnitureWnd);
}

void UIAssistant::OnCreate() { ClaimInstance(false); }

void UIAssistant::OnRemove() { ReleaseInstance(); }

void UIAssistant::ShowUI() { Broadcast(UIEvent::SHOW_UI); }

void UIAssistant::HideUI() { Broadcast(UIEvent::HIDE_UI); }

void UIAssistant::OpenWnd(engine::GameObject* window, bool isCloseOthers) {
  Broadcast(UIEvent::OPEN_WINDOW, window, isCloseOthers);
}

void UIAssistant::CloseWnd(engine::GameObject* window) { Broadcast(UIEvent::CLOSE_WINDOW, window); }

// An empty category is sent on as it is, so a listener has to handle no tab as well as Building
// and Furniture.
void UIAssistant::OpenBuildingWnd(bool isAutoBuild, Category category) {
  Broadcast(UIEvent::OPEN_BUILDING_WND, isAutoBuild, category);
}

void UIAssistant::CloseBuildingWnd() { Broadcast(UIEvent::CLOSE_BUILDING_WND); }

void UIAssistant::OpenConfirmBuildingWnd() { Broadcast(UIEvent::OPEN_CONFIRM_BUILDING_WND); }

void UIAssistant::CloseConfirmBuildingWnd() { Broadcast(UIEvent::CLOSE_CONFIRM_BUILDING_WND); }

void UIAssistant::OpenManageBuildingWnd() { Broadcast(UIEvent::OPEN_MANAGE_BUILDING_WND); }

void UIAssistant::CloseManageBuildingWnd() { Broadcast(UIEvent::CLOSE_MANAGE_BUILDING_WND); }

void UIAssistant::OpenManageFurnitureWnd() { Broadcast(UIEvent::OPEN_MANAGE_FURNITURE_WND); }

void UIAssistant::CloseManageFurnitureWnd() { Broadcast(UIEvent::CLOSE_MANAGE_FURNITURE_WND); }
