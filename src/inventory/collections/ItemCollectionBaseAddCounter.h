#pragma once
// The add planner: answers "will it fit?" on a shadow copy of one or more collections before
// anything moves. Per real slot it keeps an item id, an amount and, for cells covered by a
// multi-cell item, the slot that covers them. Questions that try placements restore the shadow
// afterwards; TryAdd and TryRemoveItems leave their plan in it, and the owner rebuilds the
// shadow from the real slots before the next question.
//
//   ItemCollectionBaseAddCounter planner;
//   planner.LoadFrom({{&backpack, 60}, {&pockets, 50}});
//   auto left = planner.TryAdd(rows);  // empty: everything fits
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "inventory/collections/ItemCollectionPriority.h"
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

    void SetAmount(uint32_t value) {
      amount = value;
      if (value == 0) itemID.reset();
    }
    void Reset() { *this = Tuple{}; }
    bool IsFree() const { return !itemID && !blockedBy; }
  };

  struct CollectionPriority {
    std::vector<Tuple> collection;
    int32_t priority = 50;
    engine::Ref<ItemCollectionBase> collectionRef;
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
  // Puts an item into a shadow slot and marks the cells it covers.
  static void Fill(CollectionPriority& entry, uint32_t slot, const InventoryItemBase& item, uint32_t amount);
  static bool CanTakeCurrency(const CollectionPriority& entry);

  std::vector<CollectionPriority> _collections;
  std::vector<Tuple> testTuples;
};

}  // namespace Velkin::Pallimor
