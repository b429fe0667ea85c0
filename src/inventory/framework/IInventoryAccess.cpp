/*
 * Looks up the scene's inventory access by interface through the engine.
 */
#include "inventory/framework/IInventoryAccess.h"

#include "engine/Engine.h"

namespace Velkin::Pallimor {

IInventoryAccess* IInventoryAccess::Find() { return engine::FindObjectOfType<IInventoryAccess>(); }

}  // namespace Velkin::Pallimor
