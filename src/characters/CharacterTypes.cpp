/*
 * Registers the base character controller and two movement controllers with the engine's type
 * registry.
 */
#include "characters/BaseCharacterController.h"
#include "characters/BaseMovementController.h"
#include "characters/FaunaMovementController.h"

ENGINE_REGISTER(BaseCharacterController);
ENGINE_REGISTER(BaseMovementController);
ENGINE_REGISTER(FaunaMovementController);
