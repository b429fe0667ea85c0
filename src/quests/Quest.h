#pragma once
// The quest manager of a scene. So far what world containers ask of it: whether an active quest
// searches for an item. The quest list itself arrives with the quests.
#include <cstdint>

#include "engine/SingleInstance.h"
#include "engine/TypeRegistry.h"

class Quest : public engine::SingleInstance<Quest> {
 public:
  static void Describe(engine::TypeDescription&) {}
  void OnCreate() override { ClaimInstance(false); }
  void OnRemove() override { ReleaseInstance(); }

  // Whether an active quest searches for the item with this id; none does until quests exist.
  virtual bool IsFoundQuestItem(int32_t /*id*/) { return false; }
};
