#pragma once
// The quest trader's window: a grid whose cells ask for the items of the offered deal. So far
// what the item slots read: the grid, the asked cells and the trader's name ("Quest" for the
// adventurer); the deal itself comes with the trader window.
#include <string>

#include "crafting/CurrentBlueprintItems.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "inventory/collections/ItemCollectionBase.h"

namespace Tessaro::Inventory {

class TraderUIC : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // Re-lays the window out for the screen shape.
  void OnActivate() override;

  engine::Ref<Velkin::Pallimor::ItemCollectionBase> mainItemsCollection;
  std::string uniqueName;
  AskedCells currentBlueprintItems;
};

}  // namespace Tessaro::Inventory
