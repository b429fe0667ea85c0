/*
 * Registers the mover and describes just the fields of its base.
 */
#include "characters/Turrets/TurretMovementController.h"

ENGINE_REGISTER(TurretMovementController);

void TurretMovementController::Describe(engine::TypeDescription& t) { BaseMovementController::Describe(t); }
