#pragma once
// A collection: a fixed-size row of slots holding items, with the rules for putting items in
// (filters, custom conditions, weight, stacking, multi-cell layouts), the operations that move
// items between slots and collections, the currencies it holds, and change events. Every fit
// question goes through the collection's add planner, rebuilt from the slots when dirty.
//
// Slot i lies in column i mod colsCount() and row i / colsCount().
//
// The collection indexes its slots by item id and notes which slots changed (the slots and the
// held items report every change), so adds find stacks and free slots without walking every
// slot and the add planners re-read only what changed. Change the slots only through the
// collection's operations and the slots' own setters.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "inventory/collections/CollectionChangeLog.h"
#include "inventory/collections/ICollectionItem.h"
#include "inventory/collections/InventoryItemFilters.h"
#include "inventory/collections/ItemCollectionBaseAddCounter.h"
#include "inventory/collections/SlotIdIndex.h"
#include "inventory/currency/CurrencyDecoratorCollection.h"
#include "inventory/database/ItemCategory.h"
#include "inventory/items/ItemAmountRow.h"

namespace Velkin::Pallimor {

class InventoryItemBase;

class ItemCollectionBase : public engine::Component {
 public:
  using ItemPtr = std::shared_ptr<InventoryItemBase>;
  using Items = std::vector<ItemPtr>;
  using SlotFactory = std::function<std::unique_ptr<ICollectionItem>()>;
  using AddConditional = std::function<bool(const InventoryItemBase&)>;
  static constexpr uint32_t kNoSlot = UINT32_MAX;
  // A collection never holds more places than a scene may ask for: adding past it is refused.
  static constexpr uint32_t kMaxSize = static_cast<uint32_t>(engine::kMaxCount);
  // Names for the flags of the changes below, so call sites read.
  static constexpr bool kRepaint = true, kNoRepaint = false;
  static constexpr bool kFireEvents = true, kNoEvents = false;
  static constexpr bool kClearOld = true, kKeepOld = false;
  static constexpr bool kSetParent = true, kKeepParent = false;
  static constexpr bool kForce = true, kNoForce = false;
  static constexpr bool kNotify = true;

  ItemCollectionBase();
  ~ItemCollectionBase() override;

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;

  // Queries.
  ICollectionItem* operator[](uint32_t slot) const;
  uint32_t collectionSize() const { return static_cast<uint32_t>(_items.size()); }
  const std::vector<std::unique_ptr<ICollectionItem>>& items() const { return _items; }
  bool useReferences() const { return _useReferences; }
  uint32_t colsCount() const;
  uint32_t rowsCount() const;
  virtual bool isEmpty() const;
  uint32_t GetItemCount(uint32_t itemID) const;
  uint32_t GetItemCountLike(const InventoryItemBase& like) const;
  ItemPtr Find(uint32_t itemID) const;
  Items FindAll(uint32_t itemID) const;
  ItemPtr FindLike(const InventoryItemBase& like) const;
  Items FindAllLike(const InventoryItemBase& like) const;
  ItemPtr FindByCategory(const ItemCategory& category) const;
  Items FindAllByCategory(const ItemCategory& category) const;
  uint32_t GetEmptySlotsCount();
  virtual float GetWeight() const;
  // The first collection, inactive ones included, with this name; null when none.
  static ItemCollectionBase* FindByName(std::string_view name);

  // Fit questions (answered by the planner).
  virtual bool CanAddItem(const InventoryItemBase& item);
  virtual uint32_t CanAddItemCount(const InventoryItemBase& item, uint32_t amount);
  bool CanAddItems(const Items& items);
  virtual bool CanSetItem(uint32_t slot, const InventoryItemBase* item);
  virtual bool CanRemoveSlots(uint32_t count);
  bool CanRemoveItems(const Items& items);
  bool CanRemoveItems(const std::vector<ItemAmountRow>& rows);
  virtual bool VerifyFilters(const InventoryItemBase& item) const;
  virtual bool VerifyCustomConditionals(const InventoryItemBase& item) const;

  // Changes.
  virtual bool AddItem(ItemPtr item, Items* storedItems = nullptr, bool repaint = true,
                       bool fireEvents = true);
  virtual bool AddItems(const Items& items, Items* storedItems = nullptr, bool repaint = true,
                        bool fireEvents = true);
  virtual bool AddItemAndRemove(const ItemPtr& item);
  bool RemoveItemsThenAdd(const Items& itemsToAdd, const std::vector<ItemAmountRow>& rowsToRemove);
  virtual uint32_t RemoveItem(uint32_t itemID, uint32_t amount);
  virtual bool RemoveItem(const ItemPtr& item);
  virtual uint32_t FindFirstEmptySlot();
  virtual uint32_t FindFirstEmptySlot(const InventoryItemBase* item);
  virtual bool UnstackSlot(uint32_t slot, uint32_t amount, bool repaint = true);
  virtual bool UnstackSlot(uint32_t slot, ItemCollectionBase* target, uint32_t toSlot, uint32_t amount,
                           bool repaint = true);
  virtual bool SwapSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot, bool repaint = true,
                         bool fireEvents = true);
  virtual bool CanMergeSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot) const;
  virtual bool MergeSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                          bool fireEvents = true, bool repaint = true);
  // What drag and drop does: merge when the stacks can merge, else swap.
  virtual bool SwapOrMerge(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                           bool repaint = true);
  virtual bool SetItem(uint32_t slot, ItemPtr item);
  bool SetItem(uint32_t slot, ItemPtr item, bool repaint);
  virtual void SetItems(const Items& toSet, bool setParent, bool repaint = true);
  virtual void SortCollection();
  // Puts `item` into `toSlot` of `toCollection`; with clearOld, empties `fromSlot` here first.
  virtual bool MoveItem(const ItemPtr& item, uint32_t fromSlot, ItemCollectionBase& toCollection,
                        uint32_t toSlot, bool clearOld, bool fireEvents);
  void Resize(uint32_t size, bool notify = true);
  virtual bool AddSlots(uint32_t count, bool notify = true);
  virtual bool RemoveSlots(uint32_t count, bool force = false, bool notify = true);
  virtual void Clear(bool fireEvents = true);
  virtual bool OverrideUseMethod(InventoryItemBase& item);
  void RepaintSlot(uint32_t slot);

  // Notifications.
  void NotifyItemAdded(const Items& items, uint32_t amount, bool cameFromCollection);
  void NotifyItemAdded(const ItemPtr& item, uint32_t amount, bool cameFromCollection);
  void NotifyItemRemoved(const ItemPtr& item, uint32_t itemID, uint32_t slot, uint32_t amount);
  void NotifyItemUsed(const ItemPtr& item, uint32_t itemID, uint32_t slot, uint32_t amount,
                      bool repaint = true);
  void NotifyItemDropped(const ItemPtr& item, uint32_t itemID, uint32_t slot,
                         engine::GameObject* droppedObject);
  void NotifyReferenceUsed(const ItemPtr& item, uint32_t itemID, uint32_t slot, uint32_t amount);
  void NotifyUnstackedItem(ItemCollectionBase* from, uint32_t startSlot, ItemCollectionBase* to,
                           uint32_t endSlot, uint32_t amount);
  void NotifyMergedSlots(ItemCollectionBase* from, uint32_t fromSlot, ItemCollectionBase* to,
                         uint32_t toSlot);
  void NotifyResized(uint32_t before, uint32_t after);
  void NotifySorted();

  // Planner upkeep.
  void RebuildCounterIfDirty(bool force = false);
  // What a slot holds changed (told by the slot and by the held item); re-reads it.
  void SlotChanged(uint32_t slot);
  const SlotIdIndex& slotIndex() const { return slots_; }
  const CollectionChangeLog& changes() const { return changes_; }
  void MarkDirty() { _isDirty = true; }
  bool isDirty() const { return _isDirty; }
  ItemCollectionBaseAddCounter& counter() { return *_counter; }

  // Events.
  engine::Signal<const Items&, uint32_t, bool> OnAddedItem;
  engine::Signal<float, CurrencyDecorator&> OnCurrencyChanged;
  engine::Signal<const ItemPtr&, uint32_t, engine::GameObject*> OnDroppedItem;
  engine::Signal<const ItemPtr&, uint32_t, uint32_t, uint32_t> OnUsedItem;
  engine::Signal<const ItemPtr&, uint32_t, uint32_t, uint32_t> OnUsedReference;
  engine::Signal<const ItemPtr&, uint32_t> OnRemovedReference;
  engine::Signal<const ItemPtr&, uint32_t, uint32_t, uint32_t> OnRemovedItem;
  engine::Signal<ItemCollectionBase*, uint32_t, ItemCollectionBase*, uint32_t, uint32_t> OnUnstackedItem;
  engine::Signal<uint32_t, const ItemPtr&> OnSetItem;
  engine::Signal<ItemCollectionBase*, uint32_t, ItemCollectionBase*, uint32_t> OnMergedSlots;
  engine::Signal<uint32_t, uint32_t> OnResized;
  engine::Signal<> OnSorted;
  engine::Signal<ItemCollectionBase*, uint32_t, ItemCollectionBase*, uint32_t> OnSwappedItems;

  // Fields, in the order the collection records them.
  std::vector<std::unique_ptr<ICollectionItem>> _items;
  std::unique_ptr<CurrencyDecoratorCollection> currenciesGroup;
  std::string collectionName;
  bool restrictByWeight = false;
  float restrictMaxWeight = 100.0f;
  bool _useReferences = false;
  bool canContainCurrencies = true;
  bool canDropFromCollection = false;
  bool canUseItemsFromReference = false;
  bool canUseFromCollection = false;
  bool canDragInCollection = true;
  bool canPutItemsInCollection = true;
  bool canStackItemsInCollection = true;
  bool canUnstackItemsInCollection = true;
  bool manuallyDefineCollection = false;
  bool moveObjectsToChildren = true;
  // Slot objects: with manuallyDefineCollection the slots are the slot objects already under
  // `container` (the collection's own object when unset), in depth-first order; otherwise one
  // copy of the template `itemButtonPrefab` (a resource path) is made under `container` for each
  // slot, when it is set. A slot object is a component implementing ICollectionItem; it shows
  // one headless slot.
  engine::Ref<engine::GameObject> container;
  std::string itemButtonPrefab;
  SlotFactory slotFactory;  // makes a headless slot; CollectionSlot when unset
  InventoryItemFilters filters;
  std::unique_ptr<ItemCollectionBaseAddCounter> _counter;
  uint32_t initialCollectionSize = 0;
  uint32_t _colsCount = 6;
  bool ignoreItemLayoutSizes = false;
  std::vector<AddConditional> _canAddItemToCollectionConditionals;
  bool _isDirty = true;
  int32_t disableCounterRebuildBlocks = 0;

 protected:
  virtual void FillUI();
  std::unique_ptr<ICollectionItem> MakeSlot(uint32_t index);
  engine::GameObject& containerObject() const;
  // Shows slots from `first` on through copies of the slot template.
  void MakeSlotObjects(uint32_t first);
  // Empties a slot; the item forgets this collection when it still points here.
  void EmptySlot(uint32_t slot);
  const ItemPtr& ItemAt(uint32_t slot) const;
  // The held items that `keep` accepts, in slot order.
  Items Collect(const std::function<bool(const InventoryItemBase&)>& keep) const;
  ItemCollectionBaseAddCounter::CollectionPriority& OwnEntry();
  void ForwardCurrencyEvents();

 private:
  void ShowCollectionFullNotice(const InventoryItemBase& item) const;
  // Takes the slots from `first` on as this collection's (they tell it of their changes).
  void AdoptSlots(uint32_t first);
  void ReleaseSlots(uint32_t first);
  engine::ScopedConnection currencyForward_;
  SlotIdIndex slots_;
  CollectionChangeLog changes_;
};

}  // namespace Velkin::Pallimor
