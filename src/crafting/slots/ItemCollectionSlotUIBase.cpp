/*
 * Looks up the collection's slot anew from the stored collection and index on every access, so the
 * item is never cached here. The slot's view is the link back to this object: changing the
 * collection or the index releases the old slot before claiming the new one, and removal releases
 * it for good.
 */
#include "crafting/slots/ItemCollectionSlotUIBase.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "inventory/collections/CollectionSlot.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/items/InventoryItemBase.h"

namespace Velkin::Pallimor {

void ItemCollectionSlotUIBase::Describe(engine::TypeDescription& t) {
  t.Field("_itemCollection", &ItemCollectionSlotUIBase::_itemCollection);
  t.Field("_index", &ItemCollectionSlotUIBase::_index);
}

// A copy of a slot object (the floating one of a drag) never takes over the slot it shows.
void ItemCollectionSlotUIBase::OnCreate() {
  if (CollectionSlot* slot = shownSlot(); slot != nullptr && slot->viewObject() == nullptr)
    slot->view(this, this);
}

void ItemCollectionSlotUIBase::OnRemove() { Unbind(); }

CollectionSlot* ItemCollectionSlotUIBase::shownSlot() const {
  ItemCollectionBase* collection = _itemCollection.Get();
  // An index equal to the size is already past the end: index 5 of a 5-slot collection gives null.
  if (collection == nullptr || _index >= collection->collectionSize()) return nullptr;
  return dynamic_cast<CollectionSlot*>((*collection)[_index]);
}

const ItemCollectionSlotUIBase::ItemPtr& ItemCollectionSlotUIBase::item() const {
  static const ItemPtr kNone;
  CollectionSlot* slot = shownSlot();
  return slot != nullptr ? slot->item() : kNone;
}

void ItemCollectionSlotUIBase::StoreItem(ItemPtr value) {
  if (CollectionSlot* slot = shownSlot()) slot->item(std::move(value));
}

void ItemCollectionSlotUIBase::Unbind() {
  // An object that never claimed the slot, such as a drag copy, must not clear the view of the one
  // that did.
  if (CollectionSlot* slot = shownSlot(); slot != nullptr && slot->viewObject() == this)
    slot->view(nullptr, nullptr);
}

void ItemCollectionSlotUIBase::Bind() {
  if (CollectionSlot* slot = shownSlot()) slot->view(this, this);
}

void ItemCollectionSlotUIBase::itemCollection(ItemCollectionBase* collection) {
  // Has to run before the field changes, because shownSlot() finds the old slot through it.
  Unbind();
  _itemCollection = collection;
  Bind();
}

void ItemCollectionSlotUIBase::index(uint32_t value) {
  Unbind();
  _index = value;
  Bind();
}

void ItemCollectionSlotUIBase::TriggerUse() {
  // The copy keeps the item alive if using it empties the slot.
  if (const ItemPtr keep = item()) keep->Use();
}

void ItemCollectionSlotUIBase::Select() {
  if (auto* events = engine::EventSystem::Current()) events->SetSelectedGameObject(&gameObject());
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::ItemCollectionSlotUIBase, "Velkin.Pallimor.ItemCollectionSlotUIBase");
