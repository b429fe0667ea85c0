/*
 * Registers the raider component; its loot list is empty on every call.
 */
#include "quests/Raider.h"

namespace Tessaro::Inventory {

ENGINE_REGISTER_AS(Raider, "Tessaro.Inventory.Raider");

void Raider::Describe(engine::TypeDescription&) {}

std::vector<ItemsLooting> Raider::Looting() { return {}; }

}  // namespace Tessaro::Inventory
