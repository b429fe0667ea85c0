/*
 * Opens the task and dialog windows by activating their scene objects; a window that is not set is
 * skipped.
 */
#include "quests/Quest.h"

#include "engine/ui/Text.h"
#include "inventory/items/Translate.h"

ENGINE_REGISTER(Quest);

void Quest::Describe(engine::TypeDescription& t) {
  t.Field("listWnd", &Quest::listWnd);
  t.Field("taskWnd", &Quest::taskWnd);
  t.Field("dialogWnd", &Quest::dialogWnd);
}

void Quest::OpenTaskWnd() {
  if (taskWnd) taskWnd->SetActive(true);
}

void Quest::OpenDialogWnd(const std::string& messageKey) {
  engine::GameObject* dialog = dialogWnd.Get();
  if (dialog == nullptr) return;
  if (engine::GameObject* message = dialog->FindChild("Message")) {
    // For "NoQuestions" the term is "Quests/NoQuestions"; without a translation the bare key is
    // shown.
    if (auto* text = message->GetComponent<engine::Text>())
      text->text = Velkin::Pallimor::TranslateTerm("Quests/" + messageKey).value_or(messageKey);
  }
  dialog->SetActive(true);
}
