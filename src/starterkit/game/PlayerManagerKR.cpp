/*
 * Points Player at the component's own object on creation.
 */
#include "starterkit/game/PlayerManagerKR.h"

ENGINE_REGISTER(PlayerManagerKR);

void PlayerManagerKR::Describe(engine::TypeDescription&) {}

void PlayerManagerKR::OnCreate() { Player = &gameObject(); }
