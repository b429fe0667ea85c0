/*
 * Hands a message to the quests in list order, skipping empty references.
 */
#include "starterkit/game/PlayerQuestManager.h"

ENGINE_REGISTER(PlayerQuestManager);

void PlayerQuestManager::Describe(engine::TypeDescription& t) {
  t.Field("Quests", &PlayerQuestManager::Quests);
}

void PlayerQuestManager::ReadEventMessage(const std::string& message) {
  // A copy, since a handler may change Quests mid-loop.
  const auto quests = Quests;
  for (const auto& quest : quests) {
    if (QuestBase* q = quest.Get()) q->ActioneMessage(message);
  }
}
