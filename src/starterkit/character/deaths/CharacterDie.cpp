/*
 * The neutral death reaction: OnDead does nothing until a subclass overrides it.
 */
#include "starterkit/character/deaths/CharacterDie.h"

ENGINE_REGISTER(CharacterDie);

void CharacterDie::Describe(engine::TypeDescription&) {}

void CharacterDie::OnDead() {}
