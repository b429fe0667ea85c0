#include "characters/FaunaMovementController.h"

ENGINE_REGISTER(FaunaMovementController);
