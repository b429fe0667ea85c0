#pragma once
// The quest manager of a scene, on the HUD's object. So far what world containers, dying
// characters and the HUD ask of it: whether an active quest searches for an item, a kill for the
// raider tasks, the number of quests for the badges, the list window, and the adventurer's
// questions (a found quest, the task window, the dialog). The quest list itself arrives with the
// quests.
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "engine/TypeRegistry.h"

class Quest : public engine::SingleInstance<Quest> {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override { ClaimInstance(false); }
  void OnRemove() override { ReleaseInstance(); }

  // Whether an active quest searches for the item with this id; none does until quests exist.
  virtual bool IsFoundQuestItem(int32_t /*id*/) { return false; }
  // A character of that name key died (it is already in state Dead); the raider tasks that count
  // kills or clear a location take it into account once they exist.
  virtual void RaiderQuestKillFinish(const std::string& /*enemyName*/) {}
  // One item of that id was crafted; the raider tasks that count crafts take it into account
  // once they exist.
  virtual void RaiderQuestCraftFinish(int32_t /*itemId*/) {}
  // Accepted quests and quests whose item was found; none until quests exist.
  virtual std::int32_t NumberQuests() { return 0; }
  // After the player's death: drops the current adventurer quest whose item was found; none is
  // found until quests exist.
  virtual void QuestDelete() {}
  // Shows the quest list window.
  virtual void OpenListWnd() {
    if (listWnd) listWnd->SetActive(true);
  }

  // What the adventurer asks. The blueprint id of the first adventurer task whose item was found,
  // -1 when none; none is found until quests exist.
  virtual std::int32_t GetBlueprint() { return -1; }
  // Whether a quest is accepted, found or finished; none until quests exist.
  virtual bool QuestExist() { return false; }
  // Shows the adventurer's task window.
  virtual void OpenTaskWnd();
  // Shows the quest dialog with the text of that term ("CompleteCurrQuest", "NoQuestions") in
  // the "Quests" section.
  virtual void OpenDialogWnd(const std::string& messageKey);

  // The quest list window, set in the scene.
  engine::Ref<engine::GameObject> listWnd;
  // The adventurer's task window and the quest dialog (a text child "Message"), set in the scene.
  engine::Ref<engine::GameObject> taskWnd;
  engine::Ref<engine::GameObject> dialogWnd;
};
