#pragma once
// The item windows' context menu: one row per action the item offers ("Use", "Unstack", "Drop",
// its usabilities), each a copy of the row template `rowPrefab` under `container`, named and
// labelled after its action. Pressing a row closes the menu and runs the action. The window on
// the same object shows and hides the menu; opening it for another item replaces the rows.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor::Dialogs {

class ItemContextMenu : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Fills the menu with the item's usabilities and shows it; an item offering none closes it.
  void Show(InventoryItemBase& item);
  void Close();
  // Runs the row's action after closing the menu (the row buttons call it).
  void Choose(size_t row);

  bool isOpen() const { return open_; }
  std::vector<std::string> Labels() const;

  engine::Ref<engine::GameObject> container;
  std::string rowPrefab;
  float rowHeight = 70;

 private:
  void ClearRows();

  bool open_ = false;
  std::vector<ItemUsability> actions_;
  std::vector<engine::Ref<engine::GameObject>> rows_;
};

}  // namespace Velkin::Pallimor::Dialogs
