/*
 * Registers the creature with the engine; its behaviour is inherited from RestlessCreature.
 */
#include "characters/Hazards/QueenController.h"

ENGINE_REGISTER(QueenController);
