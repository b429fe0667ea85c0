#include "crafting/InventoryUI.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"

namespace Velkin::Pallimor {

void InventoryUI::Describe(engine::TypeDescription& t) {
  ItemCollectionBase::Describe(t);
  t.Field("collectionPriority", &InventoryUI::collectionPriority);
}

void InventoryUI::OnCreate() {
  ItemCollectionBase::OnCreate();
  InventoryManager::AddInventoryCollection(this, collectionPriority);
}

// The registry lives with the installed services; at shutdown they may be gone already.
void InventoryUI::OnRemove() {
  if (platform::Installed()) InventoryManager::RemoveInventoryCollection(this);
}

General::UI::UIWindow* InventoryUI::window() const {
  return gameObject().GetComponentInParent<General::UI::UIWindow>();
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::InventoryUI, "Velkin.Pallimor.InventoryUI");
