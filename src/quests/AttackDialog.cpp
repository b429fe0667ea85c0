/*
 * Shows the UIWindow found on this object or on a parent; the counter rises with each Show call,
 * even when there is no window to show.
 */
#include "quests/AttackDialog.h"

#include "engine/GameObject.h"
#include "inventory/windows/UIWindow.h"

namespace Tessaro::Inventory {

void AttackDialog::Describe(engine::TypeDescription&) {}

Velkin::General::UI::UIWindow* AttackDialog::window() const {
  return gameObject().GetComponentInParent<Velkin::General::UI::UIWindow>();
}

void AttackDialog::Show() {
  ++shown;
  if (Velkin::General::UI::UIWindow* own = window()) own->Show();
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::AttackDialog, "Tessaro.Inventory.AttackDialog");
