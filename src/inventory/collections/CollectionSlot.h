#pragma once
// The headless slot: holds the item and counts its repaints.
#include "engine/Ref.h"
#include "inventory/collections/ICollectionItem.h"

namespace Velkin::Pallimor {

class CollectionSlot : public ICollectionItem {
 public:
  const std::shared_ptr<InventoryItemBase>& item() const override { return item_; }
  using ICollectionItem::item;
  ItemCollectionBase* itemCollection() const override { return collection_.Get(); }
  void itemCollection(ItemCollectionBase* collection) override;
  uint32_t index() const override { return index_; }
  void index(uint32_t value) override { index_ = value; }

  void TriggerContextMenu() override {}
  void TriggerUnstack(ItemCollectionBase* toCollection, uint32_t toSlot) override;
  void TriggerDrop(bool) override {}
  void TriggerUse() override;
  void Repaint() override { ++repaintCount; }
  void Select() override {}

  int repaintCount = 0;

 protected:
  void StoreItem(std::shared_ptr<InventoryItemBase> value) override;

 private:
  void LinkItem();

  std::shared_ptr<InventoryItemBase> item_;
  engine::Ref<ItemCollectionBase> collection_;
  uint32_t index_ = 0;
};

}  // namespace Velkin::Pallimor
