/*
 * Registers a crafting layout trigger that also carries a described choice of transport.
 */
#include "quests/TransportTrigger.h"

ENGINE_REGISTER_AS(Tessaro::Inventory::TransportTrigger, "Tessaro.Inventory.TransportTrigger");

namespace Tessaro::Inventory {

void TransportTrigger::Describe(engine::TypeDescription& t) {
  t.Field("transport", &TransportTrigger::transport);
}

}  // namespace Tessaro::Inventory
