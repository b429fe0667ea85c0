#pragma once
// The framework's yes/no dialog: shows a title, a message and the item it asks about, and calls
// back the answer the player picks. The window on the same object shows and hides it; a new
// question replaces the one still open.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Text;
}

namespace Velkin::Pallimor {
class InventoryItemBase;
}

namespace Velkin::General::UI {
class UIWindow;
}

namespace Velkin::Pallimor::Dialogs {

class ConfirmationDialog;
// The answer's callback: one argument, the dialog.
using InventoryUIDialogCallback = std::function<void(ConfirmationDialog&)>;

class ConfirmationDialog : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Asks about `item`; `caller` is the object the dialog opened over (may be null).
  void ShowDialog(engine::GameObject* caller, const std::string& title, const std::string& description,
                  std::shared_ptr<InventoryItemBase> item, InventoryUIDialogCallback yes,
                  InventoryUIDialogCallback no);
  // The two answer buttons: each hides the dialog and runs its callback once.
  void Yes();
  void No();

  General::UI::UIWindow* window() const;
  bool isOpen() const { return open_; }
  const std::shared_ptr<InventoryItemBase>& item() const { return item_; }
  engine::GameObject* caller() const { return caller_.Get(); }

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descriptionText;
  std::string title;
  std::string description;

 private:
  void Answer(bool yes);

  bool open_ = false;
  std::shared_ptr<InventoryItemBase> item_;
  engine::Ref<engine::GameObject> caller_;
  InventoryUIDialogCallback yes_;
  InventoryUIDialogCallback no_;
};

}  // namespace Velkin::Pallimor::Dialogs
