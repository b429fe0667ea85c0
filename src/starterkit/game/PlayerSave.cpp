/*
 * Registers the save component; Load reports false and changes nothing.
 */
#include "starterkit/game/PlayerSave.h"

ENGINE_REGISTER(PlayerSave);

void PlayerSave::Describe(engine::TypeDescription& t) { t.Field("Prefix", &PlayerSave::Prefix); }

bool PlayerSave::Load() { return false; }
