#pragma once
// A crafting station in the world: its unique name keys its saved grids, which it keeps in its
// own item and reward collections between uses.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "inventory/collections/ItemCollectionBase.h"

namespace Velkin::Pallimor {

class CraftingLayoutTrigger : public engine::Component {
 public:
  std::string uniqueName;
  engine::Ref<ItemCollectionBase> craftingItemsCollection;
  engine::Ref<ItemCollectionBase> craftingRewardItemsCollection;
};

}  // namespace Velkin::Pallimor
