/*
 * Finds the window on first use and keeps the reference; while there is none, each call looks
 * again.
 */
#include "quests/RadioUI.h"

#include "engine/GameObject.h"
#include "inventory/windows/UIWindow.h"

ENGINE_REGISTER_AS(Tessaro::Inventory::RadioUI, "Tessaro.Inventory.RadioUI");

namespace Tessaro::Inventory {

Velkin::General::UI::UIWindow* RadioUI::window() {
  if (!window_) window_ = gameObject().GetComponent<Velkin::General::UI::UIWindow>();
  return window_.Get();
}

}  // namespace Tessaro::Inventory
