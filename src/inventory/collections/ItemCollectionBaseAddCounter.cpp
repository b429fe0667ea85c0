#include "inventory/collections/ItemCollectionBaseAddCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/CurrencyInventoryItem.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/InventoryItemUtility.h"

namespace Velkin::Pallimor {
namespace {

using General::VelkinLogger;

constexpr uint32_t kWeightBoundDefault = 99999;
constexpr uint32_t kRoomPerSlotCap = 999999;

}  // namespace

void ItemCollectionBaseAddCounter::Fill(CollectionPriority& entry, uint32_t slot,
                                        const InventoryItemBase& item, uint32_t amount) {
  auto& tuples = entry.collection;
  if (slot >= tuples.size()) return;
  tuples[slot].itemID = item.ID();
  tuples[slot].unitWeight = item.weight();
  tuples[slot].SetAmount(amount);
  const ItemCollectionBase* collection = entry.collectionRef.Get();
  if (collection == nullptr || item.layoutSize() <= 1) return;
  const uint32_t cols = collection->colsCount();
  for (uint32_t c = 0; c < item.layoutSizeCols(); ++c) {
    for (uint32_t r = 0; r < item.layoutSizeRows(); ++r) {
      if (c == 0 && r == 0) continue;
      const uint64_t cell = static_cast<uint64_t>(slot) + c + static_cast<uint64_t>(r) * cols;
      if (cell < tuples.size()) tuples[cell].blockedBy = slot;
    }
  }
}

void ItemCollectionBaseAddCounter::LoadFrom(
    const std::vector<ItemCollectionPriority<ItemCollectionBase*>>& list) {
  _collections.clear();
  for (const auto& [collection, priority] : list) {
    if (collection == nullptr) continue;
    CollectionPriority entry;
    entry.priority = priority;
    entry.collectionRef = collection;
    entry.collection.resize(collection->collectionSize());
    for (uint32_t i = 0; i < collection->collectionSize(); ++i) {
      const ICollectionItem* slot = (*collection)[i];
      if (slot != nullptr && slot->item()) Fill(entry, i, *slot->item(), slot->item()->currentStackSize());
    }
    _collections.push_back(std::move(entry));
  }
}

void ItemCollectionBaseAddCounter::LoadFrom(const std::vector<ItemCollectionBase*>& collections) {
  std::vector<ItemCollectionPriority<ItemCollectionBase*>> list;
  for (ItemCollectionBase* c : collections) list.push_back({c, 50});
  LoadFrom(list);
}

ItemCollectionBaseAddCounter::CollectionPriority* ItemCollectionBaseAddCounter::FindLookup(
    const ItemCollectionBase* collection) {
  for (auto& entry : _collections) {
    if (entry.collectionRef.Get() == collection) return &entry;
  }
  return nullptr;
}

bool ItemCollectionBaseAddCounter::CanSetItem(uint32_t slot, const InventoryItemBase* item,
                                              const CollectionPriority& entry) const {
  if (item == nullptr) return true;
  const ItemCollectionBase* collection = entry.collectionRef.Get();
  const auto& tuples = entry.collection;
  if (collection == nullptr || slot >= tuples.size()) return false;
  if (!collection->ignoreItemLayoutSizes) {
    if (tuples[slot].blockedBy) return false;
    const uint32_t cols = collection->colsCount();
    const uint32_t column = slot % cols;
    const uint32_t row = slot / cols;
    if (row + item->layoutSizeRows() > collection->rowsCount()) return false;
    if (column + item->layoutSizeCols() > cols) return false;
    for (uint32_t c = 0; c < item->layoutSizeCols(); ++c) {
      for (uint32_t r = 0; r < item->layoutSizeRows(); ++r) {
        if (c == 0 && r == 0) continue;
        const uint64_t cell = static_cast<uint64_t>(slot) + c + static_cast<uint64_t>(r) * cols;
        if (cell >= tuples.size() || !tuples[cell].IsFree()) return false;
      }
    }
  }
  if (!collection->canPutItemsInCollection) return false;
  if (collection->restrictByWeight &&
      collection->GetWeight() + item->weight() * static_cast<float>(item->currentStackSize()) >
          collection->restrictMaxWeight) {
    VelkinLogger::LogVerbose("Can't add item to collection, adding item would exceed max weight");
    return false;
  }
  if (!collection->VerifyFilters(*item)) {
    VelkinLogger::LogVerbose("Can't add item to collection, restriction filter does not allow: #" +
                             std::to_string(item->ID()) + " " + item->ClassName());
    return false;
  }
  return true;
}

uint32_t ItemCollectionBaseAddCounter::CanAddItemCount(CollectionPriority& entry,
                                                       const InventoryItemBase& item, uint32_t amount) {
  const ItemCollectionBase* collection = entry.collectionRef.Get();
  if (collection == nullptr) return 0;
  if (!collection->canPutItemsInCollection) {
    VelkinLogger::LogVerbose("Can't put item in this collection - " + collection->collectionName);
    return 0;
  }
  if (collection->useReferences() || !collection->VerifyFilters(item) ||
      !collection->VerifyCustomConditionals(item)) {
    return 0;
  }
  uint64_t weightBound = kWeightBoundDefault;
  if (collection->restrictByWeight && item.weight() > 0) {
    const float room = (collection->restrictMaxWeight - GetWeight(entry)) / item.weight();
    weightBound = room <= 0 ? 0 : static_cast<uint64_t>(std::floor(std::min(room, 4.0e9f)));
  }
  testTuples = entry.collection;
  uint64_t total = 0;
  for (uint32_t i = 0; i < entry.collection.size() && total < amount; ++i) {
    Tuple& tuple = entry.collection[i];
    if (tuple.itemID && *tuple.itemID == item.ID()) {
      const int64_t room = static_cast<int64_t>(item.maxStackSize()) - static_cast<int64_t>(tuple.amount);
      total += static_cast<uint64_t>(std::clamp<int64_t>(room, 0, kRoomPerSlotCap));
    } else if (!tuple.itemID && CanSetItem(i, &item, entry)) {
      Fill(entry, i, item, item.currentStackSize());
      total += item.maxStackSize();
    }
  }
  entry.collection = testTuples;
  return static_cast<uint32_t>(std::min<uint64_t>({total, weightBound, UINT32_MAX}));
}

bool ItemCollectionBaseAddCounter::CanAddItem(CollectionPriority& entry, const InventoryItemBase& item) {
  return CanAddItemCount(entry, item, item.currentStackSize()) >= item.currentStackSize();
}

ItemCollectionBaseAddCounter::CollectionPriority* ItemCollectionBaseAddCounter::GetBestCollectionForItem(
    const InventoryItemBase& item) {
  CollectionPriority* best = nullptr;
  for (auto& entry : _collections) {
    if (!CanAddItem(entry, item)) continue;
    if (best == nullptr || entry.priority > best->priority) best = &entry;
  }
  return best;
}

bool ItemCollectionBaseAddCounter::CanTakeCurrency(const CollectionPriority& entry) {
  const ItemCollectionBase* collection = entry.collectionRef.Get();
  return collection != nullptr && collection->canContainCurrencies;
}

ItemCollectionBaseAddCounter::CollectionPriority* ItemCollectionBaseAddCounter::GetBestCollectionForCurrency(
    const InventoryItemBase&) {
  for (auto& entry : _collections) {
    if (CanTakeCurrency(entry)) return &entry;
  }
  return nullptr;
}

std::vector<ItemAmountRow> ItemCollectionBaseAddCounter::TryAdd(std::vector<ItemAmountRow> rows) {
  std::erase_if(rows, [](const ItemAmountRow& r) { return !r.item; });
  std::stable_sort(rows.begin(), rows.end(), [](const ItemAmountRow& a, const ItemAmountRow& b) {
    return a.item->layoutSize() > b.item->layoutSize();
  });
  std::vector<ItemAmountRow> remaining = InventoryItemUtility::EnforceMaxStackSize(rows);
  for (auto& row : remaining) {
    if (dynamic_cast<const CurrencyInventoryItem*>(row.item.get()) != nullptr) {
      if (GetBestCollectionForCurrency(*row.item) != nullptr) row.amount = 0;
      continue;
    }
    CollectionPriority* entry = GetBestCollectionForItem(*row.item);
    if (entry == nullptr) continue;
    const uint32_t max = row.item->maxStackSize();
    for (auto& tuple : entry->collection) {
      if (!tuple.itemID || *tuple.itemID != row.item->ID()) continue;
      if (static_cast<uint64_t>(tuple.amount) + row.amount <= max) {
        tuple.SetAmount(tuple.amount + row.amount);
        row.amount = 0;
        break;
      }
      tuple.amount = std::max(tuple.amount, max);
    }
    if (row.amount == 0) continue;
    const uint32_t slot = FindFirstEmptySlotForItem(*entry, row.item.get());
    if (slot == kNone) continue;
    // The slot takes the whole row, so later rows see it as held in full.
    Fill(*entry, slot, *row.item, row.amount);
    row.amount = 0;
  }
  std::erase_if(remaining, [](const ItemAmountRow& r) { return !r.item || r.amount == 0; });
  return remaining;
}

std::vector<ItemAmountRow> ItemCollectionBaseAddCounter::TryAdd(
    const std::vector<std::shared_ptr<InventoryItemBase>>& items) {
  return TryAdd(InventoryItemUtility::ItemsToRows(items));
}

bool ItemCollectionBaseAddCounter::TryRemoveItems(const std::vector<ItemAmountRow>& rows) {
  bool all = true;
  for (const auto& row : rows) {
    if (!row.item) continue;
    uint64_t left = row.amount;
    for (auto& entry : _collections) {
      for (uint32_t slot : GetStacksSmallestToLargest(entry, row.item->ID())) {
        if (left == 0) break;
        Tuple& tuple = entry.collection[slot];
        if (left <= tuple.amount) {
          tuple.SetAmount(tuple.amount - static_cast<uint32_t>(left));
          left = 0;
        } else {
          left -= tuple.amount;
          tuple.SetAmount(0);
        }
      }
    }
    if (left > 0) all = false;
  }
  return all;
}

bool ItemCollectionBaseAddCounter::TryRemoveItems(
    const std::vector<std::shared_ptr<InventoryItemBase>>& items) {
  std::vector<ItemAmountRow> rows;
  for (const auto& item : items) {
    if (item) rows.push_back({item, item->currentStackSize()});
  }
  return TryRemoveItems(rows);
}

void ItemCollectionBaseAddCounter::RemoveSlot(CollectionPriority& entry, uint32_t slot) {
  if (slot >= entry.collection.size()) return;
  entry.collection[slot].Reset();
  for (auto& tuple : entry.collection) {
    if (tuple.blockedBy && *tuple.blockedBy == slot) tuple.blockedBy.reset();
  }
}

bool ItemCollectionBaseAddCounter::CanRemoveSlots(const CollectionPriority& entry, uint32_t count) const {
  const auto& tuples = entry.collection;
  if (count > tuples.size()) return false;
  return std::all_of(tuples.end() - count, tuples.end(), [](const Tuple& t) { return t.IsFree(); });
}

uint32_t ItemCollectionBaseAddCounter::GetEmptySlotCount() const {
  uint32_t count = 0;
  for (const auto& entry : _collections) {
    count += static_cast<uint32_t>(std::count_if(entry.collection.begin(), entry.collection.end(),
                                                 [](const Tuple& t) { return t.IsFree(); }));
  }
  return count;
}

uint32_t ItemCollectionBaseAddCounter::FindFirstEmptySlotForItem(const CollectionPriority& entry,
                                                                 const InventoryItemBase* item) const {
  for (uint32_t i = 0; i < entry.collection.size(); ++i) {
    if (!entry.collection[i].itemID && CanSetItem(i, item, entry)) return i;
  }
  return kNone;
}

float ItemCollectionBaseAddCounter::GetWeight(const CollectionPriority& entry) const {
  float weight = 0;
  for (const auto& tuple : entry.collection) {
    if (tuple.itemID) weight += tuple.unitWeight * static_cast<float>(tuple.amount);
  }
  return weight;
}

std::vector<uint32_t> ItemCollectionBaseAddCounter::GetStacksSmallestToLargest(
    const CollectionPriority& entry, uint32_t itemID) const {
  std::vector<uint32_t> slots;
  for (uint32_t i = 0; i < entry.collection.size(); ++i) {
    if (entry.collection[i].itemID && *entry.collection[i].itemID == itemID) slots.push_back(i);
  }
  std::stable_sort(slots.begin(), slots.end(), [&entry](uint32_t a, uint32_t b) {
    return entry.collection[a].amount < entry.collection[b].amount;
  });
  return slots;
}

}  // namespace Velkin::Pallimor
