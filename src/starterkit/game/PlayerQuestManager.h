#pragma once
// The player's kit quest log. So far its quests and the messages it hands them.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "starterkit/game/QuestBase.h"

class PlayerQuestManager : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  std::vector<engine::Ref<QuestBase>> Quests;

  void ReadEventMessage(const std::string& message);
};
