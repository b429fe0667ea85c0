#pragma once
// The base of every slot object: a component that shows one slot of a collection. The item
// stays in the collection's own slot; this object reads and sets it there and hears the slot's
// repaints. Scene documents give a slot object its collection and index, or the collection
// finds its slot objects itself (see ItemCollectionBase).
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "inventory/collections/ICollectionItem.h"

namespace Velkin::Pallimor {

class CollectionSlot;

class ItemCollectionSlotUIBase : public engine::Component, public ICollectionItem {
 public:
  using ItemPtr = std::shared_ptr<InventoryItemBase>;

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  const ItemPtr& item() const override;
  using ICollectionItem::item;
  ItemCollectionBase* itemCollection() const override { return _itemCollection.Get(); }
  void itemCollection(ItemCollectionBase* collection) override;
  uint32_t index() const override { return _index; }
  void index(uint32_t value) override;

  // The framework's actions: the item's own use; nothing else.
  void TriggerContextMenu() override {}
  void TriggerUnstack(ItemCollectionBase*, uint32_t) override {}
  void TriggerDrop(bool) override {}
  void TriggerUse() override;
  void Repaint() override {}
  // Makes this object the event system's selected one.
  void Select() override;

  engine::Ref<ItemCollectionBase> _itemCollection;
  uint32_t _index = 0;

 protected:
  void StoreItem(ItemPtr value) override;
  // The collection's slot this object shows; null without a collection or past its end.
  CollectionSlot* shownSlot() const;

 private:
  void Unbind();
  void Bind();
};

}  // namespace Velkin::Pallimor
