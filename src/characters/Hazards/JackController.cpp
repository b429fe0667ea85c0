/*
 * Registers JackController with the engine and does nothing more.
 */
#include "characters/Hazards/JackController.h"

ENGINE_REGISTER(JackController);
