/*
 * Registers the window's grid and name as described fields, and on activation hands the window
 * found for this component to Interface to be laid out.
 */
#include "building/mechanism/MechanismUI.h"

#include "crafting/layout/Interface.h"
#include "engine/TypeRegistry.h"

namespace Tessaro::Inventory {

void MechanismUI::Describe(engine::TypeDescription& t) {
  t.Field("mainItemsCollection", &MechanismUI::mainItemsCollection);
  t.Field("uniqueName", &MechanismUI::uniqueName);
}

void MechanismUI::OnActivate() { Interface::Mechanism(Interface::WindowOf(*this)); }

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::MechanismUI, "Tessaro.Inventory.MechanismUI");
