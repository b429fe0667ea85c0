#include "inventory/windows/UIWindowUtility.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "inventory/windows/UIWindow.h"
#include "inventory/windows/UIWindowInputHandler.h"

namespace Velkin::General::UI {

UIWindow* UIWindowUtility::FindByName(std::string_view name) {
  for (UIWindow* window : engine::FindObjectsOfType<UIWindow>(true)) {
    if (window->windowName == name) return window;
  }
  return nullptr;
}

std::vector<UIWindow*> UIWindowUtility::GetAllWindowsWithInput() {
  std::vector<UIWindow*> found;
  for (UIWindow* window : engine::FindObjectsOfType<UIWindow>(true)) {
    if (window->gameObject().GetComponent<UIWindowInputHandler>() != nullptr) found.push_back(window);
  }
  return found;
}

UIWindow* UIWindowUtility::WindowOf(const engine::Component& part) {
  return part.gameObject().GetComponentInParent<UIWindow>();
}

bool UIWindowUtility::IsShown(const engine::Component* part) {
  if (part == nullptr || !part->IsAlive()) return false;
  if (const UIWindow* window = WindowOf(*part)) return window->isVisible();
  return part->gameObject().ActiveInHierarchy();
}

}  // namespace Velkin::General::UI
