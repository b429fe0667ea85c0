/*
 * Registers a collection type whose starting slot count is a described field.
 */
#include "inventory/collections/ItemCollectionContainer.h"

namespace Tessaro::Inventory {

void ItemCollectionContainer::Describe(engine::TypeDescription& t) {
  ItemCollectionBase::Describe(t);
  t.Count("_initialCollectionSize", &ItemCollectionContainer::_initialCollectionSize);
}

void ItemCollectionContainer::OnCreate() {
  // Copied first, so that the base OnCreate finds the count already set.
  initialCollectionSize = _initialCollectionSize;
  ItemCollectionBase::OnCreate();
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::ItemCollectionContainer, "Tessaro.Inventory.ItemCollectionContainer");
