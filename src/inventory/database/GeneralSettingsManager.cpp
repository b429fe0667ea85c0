/*
 * Registers the general settings holder with the engine under its dotted name.
 */
#include "inventory/database/GeneralSettingsManager.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_AS(Velkin::General::GeneralSettingsManager, "Velkin.General.GeneralSettingsManager");
