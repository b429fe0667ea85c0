/*
 * Decides which window the adventurer opens. A blueprint reported by Quest comes first; after that
 * the stored time "QuestNext" is compared with the local clock, and "QuestLimit" picks the dialog
 * while the player waits. Both values live in the player prefs, so the choice carries over between
 * sessions.
 */
#include "locations/npc/QuestObject.h"

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "locations/npc/DialogBench.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/culture/DateTimeText.h"
#include "quests/Quest.h"
#include "quests/QuestTrigger.h"
#include "startup/prefs/GP_PlayerPrefs.h"

ENGINE_REGISTER(QuestObject);

namespace {

// Handed-in adventurer quests after which the adventurer has no more questions.
constexpr int32_t kQuestionsLimit = 4;

}  // namespace

void QuestObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("questTrigger", &QuestObject::questTrigger);
  t.Field("qRangeHandler", &QuestObject::qRangeHandler);
}

engine::SpritePtr& QuestObject::InteractionIcon() { return KindIcon<QuestObject>(); }

void QuestObject::OnCreate() { PrepareDialogBench(*this, questTrigger, qRangeHandler, InteractionIcon()); }

void QuestObject::ApplyIteraction() {
  Quest* quest = Quest::Instance();
  if (quest == nullptr) return;
  // -1 means there is no blueprint. Any other value ends the use here, even when no trigger is
  // there to show the window.
  if (const int32_t blueprint = quest->GetBlueprint(); blueprint != -1) {
    if (auto* trigger = questTrigger.Get()) trigger->ShowWindow(blueprint);
    return;
  }
  const platform::DateTime now = platform::Current().Clock().LocalNow();
  const std::string next = GP_PlayerPrefs::GetString("QuestNext", "");
  std::optional<platform::DateTime> due;
  if (!next.empty()) {
    due = platform::culture::ParseDateTime(next);
    // A damaged time would keep the adventurer silent for good; it counts as none.
    if (!due) platform::Current().Log().Warning("QuestNext does not read as a time: " + next);
  }
  // No stored time, or one that does not parse, counts as due, but QuestLimit is left untouched.
  if (!due) {
    quest->OpenTaskWnd();
    return;
  }
  // The comparison is strict, so a time equal to now is still waiting. Once it has passed, the
  // count restarts from 0.
  if (*due < now) {
    quest->OpenTaskWnd();
    GP_PlayerPrefs::SetInt("QuestLimit", 0);
    return;
  }
  if (quest->QuestExist()) {
    // A count of 3 still gives "CompleteCurrQuest"; from 4 on it is "NoQuestions".
    quest->OpenDialogWnd(GP_PlayerPrefs::GetInt("QuestLimit", 0) < kQuestionsLimit ? "CompleteCurrQuest"
                                                                                   : "NoQuestions");
  } else {
    quest->OpenTaskWnd();
  }
}
