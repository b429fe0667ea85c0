#include "crafting/CraftingWindowLayout.h"

#include "engine/TypeRegistry.h"

namespace Tessaro::Inventory {

void CraftingWindowLayout::Describe(engine::TypeDescription& t) {
  t.Field("mainItemsCollection", &CraftingWindowLayout::mainItemsCollection);
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::CraftingWindowLayout, "Tessaro.Inventory.CraftingWindowLayout");
