#pragma once
// The add planner: answers "will it fit?" on a shadow copy of one or more collections before
// anything moves. Per real slot it keeps an item id, an amount and, for cells covered by a
// multi-cell item, the slot that covers them. Questions that try placements restore the shadow
// afterwards; TryAdd and TryRemoveItems leave their plan in it, and the owner loads the shadow
// from the real slots again before the next question.
//
//   ItemCollectionBaseAddCounter planner;
//   planner.LoadFrom({{&backpack, 60}, {&pockets, 50}});
//   auto left = planner.TryAdd(rows);  // empty: everything fits
//
// Loading again is cheap: the planner keeps the entries it had, puts back what its plans
// overwrote, and reads only the slots the collection's change log names since the last load;
// a collection it did not have, or one whose slots were replaced, is read whole. The shadow is
// exactly what reading every slot would give. Each shadow keeps an index of its slots by item
// id and of its free slots, so a question walks the stacks of the item and the free slots
// rather than every slot.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "inventory/collections/ItemCollectionPriority.h"
#include "inventory/collections/SlotIdIndex.h"
#include "inventory/items/ItemAmountRow.h"

namespace Velkin::Pallimor {

class InventoryItemBase;
class ItemCollectionBase;

class ItemCollectionBaseAddCounter {
 public:
  // A shadow slot.
  struct Tuple {
    std::optional<uint32_t> itemID;
    uint32_t amount = 0;
    std::optional<uint32_t> blockedBy;
    // Weight of one unit of the held item, so that planned weight needs no database lookup.
    float unitWeight = 0;
    // The layout of an item placed here that covers other cells; 0 when it covers none.
    uint32_t coverCols = 0;
    uint32_t coverRows = 0;

    void SetAmount(uint32_t value) {
      amount = value;
      if (value == 0) itemID.reset();
    }
    void Reset() { *this = Tuple{}; }
    bool IsFree() const { return !itemID && !blockedBy; }
    bool operator==(const Tuple&) const = default;
  };

  // One collection's shadow. Change its slots only through the planner.
  struct CollectionPriority {
    std::vector<Tuple> collection;
    int32_t priority = 50;
    engine::Ref<ItemCollectionBase> collectionRef;

    // Bookkeeping of the planner.
    SlotIdIndex index;         // the shadow slots by item id, and those without one
    uint64_t loadedAt = 0;     // the collection's change mark the shadow is current to
    uint32_t cols = 0;         // the collection's columns when it was loaded
    uint32_t widestCover = 0;  // the widest and tallest cover loaded so far
    uint32_t tallestCover = 0;
    bool changedElsewhere = false;  // another planner changed it: load it whole
  };

  static constexpr uint32_t kNone = UINT32_MAX;

  void LoadFrom(const std::vector<ItemCollectionPriority<ItemCollectionBase*>>& list);
  void LoadFrom(const std::vector<ItemCollectionBase*>& collections);

  CollectionPriority* FindLookup(const ItemCollectionBase* collection);
  const std::vector<CollectionPriority>& Entries() const { return _collections; }

  bool CanSetItem(uint32_t slot, const InventoryItemBase* item, const CollectionPriority& entry) const;
  bool CanAddItem(CollectionPriority& entry, const InventoryItemBase& item);
  uint32_t CanAddItemCount(CollectionPriority& entry, const InventoryItemBase& item, uint32_t amount);
  CollectionPriority* GetBestCollectionForItem(const InventoryItemBase& item);
  CollectionPriority* GetBestCollectionForCurrency(const InventoryItemBase& currencyItem);

  // The rows that could not be placed; empty when everything fits.
  std::vector<ItemAmountRow> TryAdd(std::vector<ItemAmountRow> rows);
  std::vector<ItemAmountRow> TryAdd(const std::vector<std::shared_ptr<InventoryItemBase>>& items);
  // Whether every row could be taken away.
  bool TryRemoveItems(const std::vector<ItemAmountRow>& rows);
  bool TryRemoveItems(const std::vector<std::shared_ptr<InventoryItemBase>>& items);

  void RemoveSlot(CollectionPriority& entry, uint32_t slot);
  bool CanRemoveSlots(const CollectionPriority& entry, uint32_t count) const;
  uint32_t GetEmptySlotCount() const;
  uint32_t FindFirstEmptySlotForItem(const CollectionPriority& entry, const InventoryItemBase* item) const;
  float GetWeight(const CollectionPriority& entry) const;
  std::vector<uint32_t> GetStacksSmallestToLargest(const CollectionPriority& entry, uint32_t itemID) const;

 private:
  // A shadow slot as it was before a plan or a test overwrote it.
  struct Overwritten {
    uint32_t entry = 0;
    uint32_t slot = 0;
    Tuple before;
  };

  // Reads every slot of the collection into the entry.
  static void Load(CollectionPriority& entry, const ItemCollectionBase& collection);
  // Brings a shadow loaded earlier up to the collection's slots.
  static void Refresh(CollectionPriority& entry);
  static void Reread(CollectionPriority& entry, const ItemCollectionBase& collection, uint32_t slot);
  static void RecomputeBlocked(CollectionPriority& entry, uint32_t cell);
  // Every write to a shadow slot goes here: it keeps the index and, for plans, what to put back.
  static void Write(CollectionPriority& entry, uint32_t slot, const Tuple& value);
  void Plan(CollectionPriority& entry, uint32_t slot, const Tuple& value);
  // Puts an item into a shadow slot and marks the cells it covers.
  void Fill(CollectionPriority& entry, uint32_t slot, const InventoryItemBase& item, uint32_t amount);
  static void FillLoaded(CollectionPriority& entry, const ItemCollectionBase* collection, uint32_t slot,
                         const InventoryItemBase& item);
  // Puts back what plans and tests overwrote after `mark`.
  void Restore(size_t mark);
  void LimitOverwritten();
  static bool CanTakeCurrency(const CollectionPriority& entry);

  std::vector<CollectionPriority> _collections;
  // The tuples overwritten since the last load, oldest first: a test puts back its own at its
  // end, a load all of them.
  std::vector<Overwritten> testTuples;
};

}  // namespace Velkin::Pallimor
