/*
 * Registers the quest base, whose message step ignores its input.
 */
#include "starterkit/game/QuestBase.h"

ENGINE_REGISTER(QuestBase);

void QuestBase::Describe(engine::TypeDescription&) {}

void QuestBase::ActioneMessage(const std::string&) {}
