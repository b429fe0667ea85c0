#pragma once
// The scene's holder of the framework's general settings; pools hang their roots under it.
#include "inventory/database/GeneralSettings.h"
#include "inventory/framework/ManagerBase.h"

namespace Velkin::General {

class GeneralSettingsManager : public ManagerBase<GeneralSettingsManager> {
 public:
  GeneralSettings settings;
};

}  // namespace Velkin::General
