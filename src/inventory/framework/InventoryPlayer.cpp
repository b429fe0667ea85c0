#include "inventory/framework/InventoryPlayer.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_AS(Velkin::Pallimor::InventoryPlayer, "Velkin.Pallimor.InventoryPlayer");
