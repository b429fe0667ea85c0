#pragma once
// The headless slot: holds the item and counts its repaints. A slot object of a window may show
// it (its view): repaints and the item actions then go to that object.
#include "engine/Component.h"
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

  void TriggerContextMenu() override;
  void TriggerUnstack(ItemCollectionBase* toCollection, uint32_t toSlot) override;
  void TriggerDrop(bool useDropHandler) override;
  void TriggerUse() override;
  void Repaint() override;
  void Select() override;

  // The slot object showing this slot (a component implementing ICollectionItem), or null.
  ICollectionItem* view() const { return view_.Get() != nullptr ? viewItem_ : nullptr; }
  engine::Component* viewObject() const { return view_.Get(); }
  void view(engine::Component* object, ICollectionItem* asItem) {
    view_ = object;
    viewItem_ = object != nullptr ? asItem : nullptr;
  }

  int repaintCount = 0;

 protected:
  void StoreItem(std::shared_ptr<InventoryItemBase> value) override;

 private:
  void LinkItem();

  std::shared_ptr<InventoryItemBase> item_;
  engine::Ref<ItemCollectionBase> collection_;
  uint32_t index_ = 0;
  engine::Ref<engine::Component> view_;
  ICollectionItem* viewItem_ = nullptr;
};

}  // namespace Velkin::Pallimor
