/*
 * Registers the inventory settings holder with the engine and describes its settings record as one
 * field named "settings".
 */
#include "inventory/database/InventorySettingsManager.h"

#include "engine/TypeRegistry.h"

namespace Velkin::Pallimor {

void InventorySettingsManager::Describe(engine::TypeDescription& t) {
  t.Field("settings", &InventorySettingsManager::settings);
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::InventorySettingsManager, "Velkin.Pallimor.InventorySettingsManager");
