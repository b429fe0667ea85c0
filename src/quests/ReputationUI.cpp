/*
 * On activation it finds the window this component belongs to and hands it to the reputation
 * shop's layout.
 */
#include "quests/ReputationUI.h"

#include "crafting/layout/Interface.h"
#include "engine/TypeRegistry.h"

namespace Tessaro::Inventory {

void ReputationUI::OnActivate() { Interface::ReputationShop(Interface::WindowOf(*this)); }

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::ReputationUI, "Tessaro.Inventory.ReputationUI");
