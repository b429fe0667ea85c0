/*
 * Names two members to the engine's type description and registers the type under its dotted,
 * namespaced name.
 */
#include "building/MechanismUI.h"

#include "engine/TypeRegistry.h"

namespace Tessaro::Inventory {

void MechanismUI::Describe(engine::TypeDescription& t) {
  t.Field("mainItemsCollection", &MechanismUI::mainItemsCollection);
  t.Field("uniqueName", &MechanismUI::uniqueName);
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::MechanismUI, "Tessaro.Inventory.MechanismUI");
