/*
 * Holds one open question at a time. ShowDialog stores the texts, item and callbacks and shows the
 * window; Yes and No both end in Answer, which closes the question before running the chosen
 * callback. That order lets a callback call ShowDialog again on the same dialog without its new
 * question being wiped.
 */
#include "inventory/windows/ConfirmationDialog.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/windows/UIWindow.h"

namespace Velkin::Pallimor::Dialogs {

void ConfirmationDialog::Describe(engine::TypeDescription& t) {
  t.Field("titleText", &ConfirmationDialog::titleText);
  t.Field("descriptionText", &ConfirmationDialog::descriptionText);
  t.Method("Yes", &ConfirmationDialog::Yes);
  t.Method("No", &ConfirmationDialog::No);
}

void ConfirmationDialog::ShowDialog(engine::GameObject* caller, const std::string& title,
                                    const std::string& description, std::shared_ptr<InventoryItemBase> item,
                                    InventoryUIDialogCallback yes, InventoryUIDialogCallback no) {
  this->title = title;
  this->description = description;
  if (titleText) titleText->text = title;
  if (descriptionText) descriptionText->text = description;
  caller_ = caller;
  item_ = std::move(item);
  yes_ = std::move(yes);
  no_ = std::move(no);
  open_ = true;
  if (General::UI::UIWindow* w = window()) w->Show();
}

void ConfirmationDialog::Yes() { Answer(true); }

void ConfirmationDialog::No() { Answer(false); }

void ConfirmationDialog::Answer(bool yes) {
  if (!open_) return;
  // Closed before anything else runs, so a second press finds no open question and does nothing.
  open_ = false;
  // Taken out first: the callback may ask a new question.
  InventoryUIDialogCallback callback = std::exchange(yes ? yes_ : no_, {});
  // Both are emptied before the call, which frees what the unchosen one captured and leaves room
  // for callbacks set by a new question.
  yes_ = {};
  no_ = {};
  if (General::UI::UIWindow* w = window()) w->Hide();
  if (callback) callback(*this);
  // The item stays readable through item() during the callback. If the callback asked a new
  // question, open_ is true again and item_ belongs to that question, so it is kept.
  if (!open_) item_.reset();
}

General::UI::UIWindow* ConfirmationDialog::window() const {
  return gameObject().GetComponent<General::UI::UIWindow>();
}

}  // namespace Velkin::Pallimor::Dialogs

ENGINE_REGISTER_AS(Velkin::Pallimor::Dialogs::ConfirmationDialog,
                   "Velkin.Pallimor.Dialogs.ConfirmationDialog");
