/*
 * Ends play when the exact message "endgame" arrives; other messages return early and leave
 * IsPlaying and Page as they were.
 */
#include "starterkit/game/KRGameManager.h"

ENGINE_REGISTER(KRGameManager);

void KRGameManager::Describe(engine::TypeDescription& t) {
  t.Field("Score", &KRGameManager::Score);
  t.Field("IsPlaying", &KRGameManager::IsPlaying);
  t.Field("Page", &KRGameManager::Page);
  t.Method("GameEvent", &KRGameManager::GameEvent);
}

void KRGameManager::GameEvent(const std::string& message) {
  if (message != "endgame") return;
  IsPlaying = false;
  Page = 1;
}
