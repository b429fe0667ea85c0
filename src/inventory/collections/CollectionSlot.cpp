/*
 * Keeps an item in a slot that works without a window, and passes repaints and item actions on to
 * the window object showing it, if there is one. Without a view, unstacking and using act on the
 * held item, while context menu, drop and select do nothing.
 */
#include "inventory/collections/CollectionSlot.h"

#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {

// Points the item back at this slot. A collection of references leaves the link alone, so the item
// keeps its home collection.
void CollectionSlot::LinkItem() {
  ItemCollectionBase* collection = collection_.Get();
  if (!item_ || collection == nullptr || collection->useReferences()) return;
  item_->itemCollection = collection;
  item_->index = index_;
}

void CollectionSlot::StoreItem(std::shared_ptr<InventoryItemBase> value) {
  item_ = std::move(value);
  LinkItem();
}

void CollectionSlot::itemCollection(ItemCollectionBase* collection) {
  collection_ = collection;
  LinkItem();
}

void CollectionSlot::TriggerContextMenu() {
  if (ICollectionItem* shown = view()) shown->TriggerContextMenu();
}

void CollectionSlot::TriggerDrop(bool useDropHandler) {
  if (ICollectionItem* shown = view()) shown->TriggerDrop(useDropHandler);
}

void CollectionSlot::Repaint() {
  ++repaintCount;
  if (ICollectionItem* shown = view()) shown->Repaint();
}

void CollectionSlot::Select() {
  if (ICollectionItem* shown = view()) shown->Select();
}

void CollectionSlot::TriggerUnstack(ItemCollectionBase* toCollection, uint32_t toSlot) {
  if (ICollectionItem* shown = view()) {
    shown->TriggerUnstack(toCollection, toSlot);
    return;
  }
  ItemCollectionBase* collection = collection_.Get();
  if (collection == nullptr || toCollection == nullptr) return;
  if (toSlot == UINT32_MAX) {
    if (item_) toSlot = toCollection->FindFirstEmptySlot(item_.get());
    // Still UINT32_MAX when this slot is empty or the target has no free place.
    if (toSlot == UINT32_MAX) return;
  }
  collection->UnstackSlot(index_, toCollection, toSlot, 1, true);
}

void CollectionSlot::TriggerUse() {
  if (ICollectionItem* shown = view()) {
    shown->TriggerUse();
    return;
  }
  // The copy keeps the item alive if using it empties this slot.
  if (auto keep = item_) keep->Use();
}

}  // namespace Velkin::Pallimor
