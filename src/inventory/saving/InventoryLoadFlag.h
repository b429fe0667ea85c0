#pragma once
// The inventory manager's run-wide "was the inventory loaded" flag: set when the player's
// inventory collection has been loaded in the current scene, cleared when the full-inventory
// flag is written. The cloud save waits for it. It hangs off the installed services, so each
// test starts with it cleared.
#include "platform/Services.h"

namespace Velkin::Pallimor {

struct InventoryLoadFlag {
  bool value = false;
};

inline bool& WasInventoryLoaded() { return platform::Current().State<InventoryLoadFlag>().value; }

}  // namespace Velkin::Pallimor
