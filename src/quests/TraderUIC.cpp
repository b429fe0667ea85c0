/*
 * Describes the trader window's grid and name to the type registry and lays the window out on
 * activation.
 */
#include "quests/TraderUIC.h"

#include "crafting/layout/Interface.h"
#include "engine/TypeRegistry.h"

namespace Tessaro::Inventory {

// currentBlueprintItems is not described, so it is left to code to fill.
void TraderUIC::Describe(engine::TypeDescription& t) {
  t.Field("mainItemsCollection", &TraderUIC::mainItemsCollection);
  t.Field("uniqueName", &TraderUIC::uniqueName);
}

void TraderUIC::OnActivate() { Interface::Trader(Interface::WindowOf(*this)); }

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::TraderUIC, "Tessaro.Inventory.TraderUIC");
