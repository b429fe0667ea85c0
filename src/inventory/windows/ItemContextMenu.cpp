/*
 * Builds one row per usability of an item and runs the action of the row pressed. Show fills
 * actions_ and rows_ by the same index, and each button carries that index to Choose. Close only
 * hides the menu: rows and actions remain until the next Show replaces them, which is why Choose
 * and Labels test open_.
 */
#include "inventory/windows/ItemContextMenu.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/windows/UIWindow.h"

namespace Velkin::Pallimor::Dialogs {

void ItemContextMenu::Describe(engine::TypeDescription& t) {
  t.Field("container", &ItemContextMenu::container);
  t.Field("rowPrefab", &ItemContextMenu::rowPrefab);
  t.Field("rowHeight", &ItemContextMenu::rowHeight);
  t.Method("Close", &ItemContextMenu::Close);
}

void ItemContextMenu::Show(InventoryItemBase& item) {
  // The old rows go first, since their buttons hold indexes into the list replaced on the next
  // line.
  ClearRows();
  actions_ = item.GetUsabilities();
  if (actions_.empty()) {
    Close();
    return;
  }
  engine::GameObject* parent = container ? container.Get() : &gameObject();
  for (size_t i = 0; i < actions_.size(); ++i) {
    engine::GameObject* row = engine().Templates().Instantiate(rowPrefab, parent);
    if (row == nullptr) {
      General::VelkinLogger::LogWarning("ItemContextMenu: no row template '" + rowPrefab + "'");
      break;
    }
    row->Name(actions_[i].label);
    // Rows stack downward from the top: with a rowHeight of 70, the row at index 2 sits at y -140.
    if (auto* rect = row->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = {0, -rowHeight * static_cast<float>(i)};
    if (auto* label = row->GetComponentInChildren<engine::Text>(true)) label->text = actions_[i].label;
    // The button captures the index, not the action, so the press looks the action up in actions_
    // when it happens.
    if (auto* button = row->GetComponentInChildren<engine::Button>(true))
      button->onClick.AddListener(*this, [this, i] { Choose(i); });
    rows_.emplace_back(row);
  }
  open_ = true;
  if (auto* window = gameObject().GetComponent<General::UI::UIWindow>()) window->Show();
}

void ItemContextMenu::Close() {
  open_ = false;
  if (auto* window = gameObject().GetComponent<General::UI::UIWindow>()) window->Hide();
}

void ItemContextMenu::Choose(size_t row) {
  if (!open_ || row >= actions_.size()) return;
  // Taken first: the action may open the menu anew.
  std::function<void()> action = std::move(actions_[row].action);
  // Clears open_ before the action runs, so pressing again does nothing and a Show made by the
  // action is not closed afterwards.
  Close();
  if (action) action();
}

std::vector<std::string> ItemContextMenu::Labels() const {
  std::vector<std::string> labels;
  if (!open_) return labels;
  for (const auto& action : actions_) labels.push_back(action.label);
  return labels;
}

void ItemContextMenu::ClearRows() {
  for (auto& row : rows_)
    if (engine::GameObject* o = row.Get()) engine::Remove(o);
  rows_.clear();
}

}  // namespace Velkin::Pallimor::Dialogs

ENGINE_REGISTER_AS(Velkin::Pallimor::Dialogs::ItemContextMenu, "Velkin.Pallimor.Dialogs.ItemContextMenu");
