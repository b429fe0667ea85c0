#pragma once
// The mechanism-assembly window: a grid whose cells ask for the parts of a machine's repair. So
// far what the item slots read: the grid and the asked cells; the assembly comes with base
// building.
#include <string>

#include "crafting/CurrentBlueprintItems.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "inventory/collections/ItemCollectionBase.h"

namespace Tessaro::Inventory {

class MechanismUI : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // Re-lays the window out for the screen shape.
  void OnActivate() override;

  engine::Ref<Velkin::Pallimor::ItemCollectionBase> mainItemsCollection;
  std::string uniqueName;
  AskedCells currentBlueprintItems;
};

}  // namespace Tessaro::Inventory
