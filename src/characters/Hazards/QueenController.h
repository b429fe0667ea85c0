#pragma once
// A decorative creature whose animator moves for 2 s and rests for 2 s, forever ("move" and
// "explosion" bools).
#include "characters/Hazards/RestlessCreature.h"

class QueenController : public RestlessCreature {};
