#pragma once
// A slot of a collection as the collection sees it. The window's slot objects implement it;
// CollectionSlot is the headless one.
//
// Setting the item goes through the interface, which tells the collection that owns the slot:
// its slot index and its add planners follow the slots without reading them all. Implementations
// store the item in StoreItem.
#include <cstdint>
#include <memory>

namespace Velkin::Pallimor {

class InventoryItemBase;
class ItemCollectionBase;

class ICollectionItem {
 public:
  virtual ~ICollectionItem() = default;

  virtual const std::shared_ptr<InventoryItemBase>& item() const = 0;
  // A non-null item, in a collection without references, takes this slot's collection and index.
  void item(std::shared_ptr<InventoryItemBase> value);
  virtual ItemCollectionBase* itemCollection() const = 0;
  virtual void itemCollection(ItemCollectionBase* collection) = 0;
  virtual uint32_t index() const = 0;
  virtual void index(uint32_t value) = 0;

  virtual void TriggerContextMenu() = 0;
  // Splits one unit into `toSlot` of `toCollection` (its first free slot for UINT32_MAX).
  virtual void TriggerUnstack(ItemCollectionBase* toCollection, uint32_t toSlot) = 0;
  virtual void TriggerDrop(bool useDropHandler) = 0;
  virtual void TriggerUse() = 0;
  virtual void Repaint() = 0;
  virtual void Select() = 0;

 protected:
  virtual void StoreItem(std::shared_ptr<InventoryItemBase> value) = 0;

 private:
  friend class ItemCollectionBase;
  // The collection whose slot array holds this slot, and where; set by that collection.
  ItemCollectionBase* owner_ = nullptr;
  uint32_t position_ = 0;
};

}  // namespace Velkin::Pallimor
