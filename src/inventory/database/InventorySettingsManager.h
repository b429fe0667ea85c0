#pragma once
// The scene's holder of the inventory settings.
#include "inventory/database/InventorySettings.h"
#include "inventory/framework/ManagerBase.h"

namespace Velkin::Pallimor {

class InventorySettingsManager : public General::ManagerBase<InventorySettingsManager> {
 public:
  static void Describe(engine::TypeDescription& t);

  InventorySettings settings;
};

}  // namespace Velkin::Pallimor
