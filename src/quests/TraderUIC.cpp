#include "quests/TraderUIC.h"

#include "engine/TypeRegistry.h"

namespace Tessaro::Inventory {

void TraderUIC::Describe(engine::TypeDescription& t) {
  t.Field("mainItemsCollection", &TraderUIC::mainItemsCollection);
  t.Field("uniqueName", &TraderUIC::uniqueName);
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::TraderUIC, "Tessaro.Inventory.TraderUIC");
