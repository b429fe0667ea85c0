#include "quests/ReputationUI.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_AS(Tessaro::Inventory::ReputationUI, "Tessaro.Inventory.ReputationUI");
