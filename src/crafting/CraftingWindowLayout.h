#pragma once
// The shared window of the crafting stations: the grid the player lays items into and the
// crafting category whose blueprints it shows. So far what the item slots read; the window's
// own work comes with the stations.
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/CraftingCategory.h"

namespace Tessaro::Inventory {

class CraftingWindowLayout : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  engine::Ref<Velkin::Pallimor::ItemCollectionBase> mainItemsCollection;
  std::shared_ptr<Velkin::Pallimor::CraftingCategory> currentCategory;
};

}  // namespace Tessaro::Inventory
