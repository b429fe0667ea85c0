/*
 * Turns one press of Escape into one step back. Back() tries three steps in order and stops at the
 * first that applies: leaving building mode, closing the topmost visible MenuExit markers, or
 * showing the exit popup with its background. Exit() and CancelExitWnd() are registered by name
 * and report the player's answer to analytics when that object exists.
 */
#include "startup/flow/ExitGame.h"

#include "analytics/DevToDevVorlane.h"
#include "building/manager/BuildingAssistant.h"
#include "building/windows/UIAssistant.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "hud/Status.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "startup/flow/MenuExit.h"

void ExitGame::Describe(engine::TypeDescription& t) {
  t.Field("Exit_popup", &ExitGame::Exit_popup);
  t.Field("BlackBg", &ExitGame::BlackBg);
  t.Method("Exit", &ExitGame::Exit);
  t.Method("CancelExitWnd", &ExitGame::CancelExitWnd);
}

void ExitGame::OnFrame() {
  engine::Input* input = engine::Input::Current();
  if (input != nullptr && input->GetKeyDown(engine::KeyCode::Escape)) Back();
}

void ExitGame::Back() {
  // Building mode hides the HUD; the back key gives it back before it closes anything.
  BuildingAssistant* building = BuildingAssistant::Instance();
  if (UIAssistant::Instance() != nullptr && building != nullptr && building->isBuildingMode) {
    if (Status* hud = Status::Instance()) hud->HideBuildingMode();
    return;
  }
  std::vector<MenuExit*> markers = engine().FindObjectsOfType<MenuExit>();
  std::vector<MenuExit*> visible;
  for (MenuExit* marker : markers) {
    auto* window = marker->gameObject().GetComponent<Velkin::General::UI::UIWindow>();
    // A marker with no UIWindow counts as visible once it is found; one with a UIWindow follows
    // the window's own state.
    marker->isVisible = window == nullptr || window->isVisible();
    if (marker->isVisible) visible.push_back(marker);
  }
  if (visible.empty()) {
    if (Exit_popup) Exit_popup->SetActive(true);
    if (BlackBg) BlackBg->SetActive(true);
    return;
  }
  // Only indexes above 0 raise the level; a visible marker below it is never closed.
  int32_t top = 0;
  // With visible markers at 1, 3 and 3, top becomes 3: both markers at 3 close, and the one at 1
  // stays for the next press.
  for (MenuExit* marker : visible) top = std::max(top, marker->index);
  for (MenuExit* marker : visible) {
    if (marker->index != top) continue;
    if (auto* window = marker->gameObject().GetComponent<Velkin::General::UI::UIWindow>()) window->Hide();
    else marker->gameObject().SetActive(false);
  }
}

void ExitGame::Exit() {
  platform::Current().Log().Info("Quit game.");
  platform::Current().App().RequestQuit();
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->ExitTap("Exit");
}

void ExitGame::CancelExitWnd() {
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->ExitTap("Cancel");
}

ENGINE_REGISTER(ExitGame);
