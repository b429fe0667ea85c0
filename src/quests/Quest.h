#pragma once
// The quest manager of a scene. So far what world containers and dying characters ask of it:
// whether an active quest searches for an item, and a kill for the raider tasks. The quest list
// itself arrives with the quests.
#include <cstdint>
#include <string>

#include "engine/SingleInstance.h"
#include "engine/TypeRegistry.h"

class Quest : public engine::SingleInstance<Quest> {
 public:
  static void Describe(engine::TypeDescription&) {}
  void OnCreate() override { ClaimInstance(false); }
  void OnRemove() override { ReleaseInstance(); }

  // Whether an active quest searches for the item with this id; none does until quests exist.
  virtual bool IsFoundQuestItem(int32_t /*id*/) { return false; }
  // A character of that name key died (it is already in state Dead); the raider tasks that count
  // kills or clear a location take it into account once they exist.
  virtual void RaiderQuestKillFinish(const std::string& /*enemyName*/) {}
};
