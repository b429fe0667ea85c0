/*
 * Works on shadow slots in three stages. LoadFrom undoes the plans still standing, then refreshes
 * the entries it can reuse and reads the others whole. Questions such as CanAddItemCount walk an
 * entry through its index, and GetBestCollectionForItem and TryAdd build on that count. Write
 * changes a slot and keeps the index in step; Plan wraps it and stores the old tuple in
 * testTuples, from which Restore works back to a mark. Entry pointers handed out by FindLookup or
 * the GetBest methods hold only until the next LoadFrom, which rebuilds the vector.
 */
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

// The bound CanAddItemCount starts from; it stands when the collection has no weight limit or the
// item weighs nothing, so the answer is then at most this.
constexpr uint32_t kWeightBoundDefault = 99999;
// The most that one existing stack can add to the total in CanAddItemCount. An empty slot adds the
// item's maxStackSize without this cap.
constexpr uint32_t kRoomPerSlotCap = 999999;

// The cells a multi-cell item at `slot` covers, the slot itself left out; the same rule for
// loading, planning and re-reading, so all three mark the same cells.
template <class Visit>
void ForEachCovered(uint32_t slot, uint32_t coverCols, uint32_t coverRows, uint32_t cols, size_t size,
                    Visit visit) {
  // A cover of 0 by 0, as in a slot whose item covers nothing, runs no pass at all, so callers
  // need no check of their own.
  for (uint32_t c = 0; c < coverCols; ++c) {
    for (uint32_t r = 0; r < coverRows; ++r) {
      if (c == 0 && r == 0) continue;
      // With 10 columns, a 2 by 2 item at slot 12 covers 22, 13 and 23. The sum is 64-bit so that
      // a large layout cannot wrap round to a low slot.
      const uint64_t cell = static_cast<uint64_t>(slot) + c + static_cast<uint64_t>(r) * cols;
      if (cell < size) visit(static_cast<uint32_t>(cell));
    }
  }
}

}  // namespace

// ---- Shadow upkeep

void ItemCollectionBaseAddCounter::Write(CollectionPriority& entry, uint32_t slot, const Tuple& value) {
  Tuple& tuple = entry.collection[slot];
  // The index knows ids, not amounts, so a change of amount alone leaves its lists untouched.
  // TryAdd relies on this while it walks a list by reference.
  if (tuple.itemID != value.itemID) entry.index.Set(slot, value.itemID);
  tuple = value;
}

// Writes a slot so that Restore can undo it. The record names the entry by its position in
// _collections, which is why only entries of this planner can be recorded; any other is flagged
// and read whole at its next load.
void ItemCollectionBaseAddCounter::Plan(CollectionPriority& entry, uint32_t slot, const Tuple& value) {
  const Tuple& tuple = entry.collection[slot];
  // An unchanged slot leaves no record, which keeps testTuples short.
  if (tuple == value) return;
  const CollectionPriority* first = _collections.data();
  if (&entry >= first && &entry < first + _collections.size()) {
    testTuples.push_back({static_cast<uint32_t>(&entry - first), slot, tuple});
  } else {
    entry.changedElsewhere = true;  // its own planner cannot put this back
  }
  Write(entry, slot, value);
}

// Undoes newest first, so a slot overwritten more than once ends at its oldest value: amounts 5,
// 8, 10 leave records of 5 and 8, and undoing writes 8, then 5. It uses Write rather than Plan,
// since Plan would record the undoing itself.
void ItemCollectionBaseAddCounter::Restore(size_t mark) {
  while (testTuples.size() > mark) {
    const Overwritten& last = testTuples.back();
    Write(_collections[last.entry], last.slot, last.before);
    testTuples.pop_back();
  }
}

// Keeps testTuples from growing without end when many plans are made between loads. With 40 shadow
// slots in all, up to 4 * 40 + 4096 = 4256 records are kept.
void ItemCollectionBaseAddCounter::LimitOverwritten() {
  size_t slots = 0;
  for (const auto& entry : _collections) slots += entry.collection.size();
  if (testTuples.size() <= 4 * slots + 4096) return;
  // Plans piled up without a load: the next load reads these collections whole instead.
  for (auto& entry : _collections) entry.changedElsewhere = true;
  // The plans stay in the shadow but can no longer be undone one by one, so the flags set above
  // must go with this clear.
  testTuples.clear();
}

void ItemCollectionBaseAddCounter::FillLoaded(CollectionPriority& entry, const ItemCollectionBase* collection,
                                              uint32_t slot, const InventoryItemBase& item) {
  // Starts from the present tuple, not an empty one: an item in an earlier slot may already have
  // marked this cell as blocked, and that mark must survive.
  Tuple tuple = entry.collection[slot];
  tuple.itemID = item.ID();
  tuple.unitWeight = item.weight();
  // An amount of 0 clears the id again, so an item with an empty stack leaves the slot without
  // one. The id therefore has to be set before this call.
  tuple.SetAmount(item.currentStackSize());
  const bool covers = collection != nullptr && item.layoutSize() > 1;
  if (covers) {
    tuple.coverCols = item.layoutSizeCols();
    tuple.coverRows = item.layoutSizeRows();
    entry.widestCover = std::max(entry.widestCover, tuple.coverCols);
    entry.tallestCover = std::max(entry.tallestCover, tuple.coverRows);
  }
  Write(entry, slot, tuple);
  if (!covers) return;
  ForEachCovered(slot, tuple.coverCols, tuple.coverRows, collection->colsCount(), entry.collection.size(),
                 [&](uint32_t cell) {
                   Tuple covered = entry.collection[cell];
                   covered.blockedBy = slot;
                   Write(entry, cell, covered);
                 });
}

void ItemCollectionBaseAddCounter::Load(CollectionPriority& entry, const ItemCollectionBase& collection) {
  const uint32_t size = collection.collectionSize();
  entry.collection.assign(size, Tuple{});
  entry.index.Reset(size);
  entry.loadedAt = collection.changes().Mark();
  entry.cols = collection.colsCount();
  entry.widestCover = entry.tallestCover = 0;
  entry.changedElsewhere = false;
  // FillLoaded marks covered cells only when this is not null, so collectionRef must be set before
  // Load is called.
  const ItemCollectionBase* live = entry.collectionRef.Get();
  for (uint32_t i = 0; i < size; ++i) {
    const ICollectionItem* slot = collection[i];
    if (slot != nullptr && slot->item()) FillLoaded(entry, live, i, *slot->item());
  }
}

// Brings a reused entry up to date, reading single slots where it can. LoadFrom has already put
// back the plans, so the shadow equals the last load unless changedElsewhere is set. A new size or
// column count forces a whole load, because slot numbers then map to other cells.
void ItemCollectionBaseAddCounter::Refresh(CollectionPriority& entry) {
  const ItemCollectionBase& collection = *entry.collectionRef.Get();
  if (entry.changedElsewhere || collection.collectionSize() != entry.collection.size() ||
      collection.colsCount() != entry.cols) {
    Load(entry, collection);
    return;
  }
  // Kept between calls to reuse its memory, hence the clear before each use.
  thread_local std::vector<uint32_t> changed;
  changed.clear();
  // Falls back to a whole load when the log cannot answer or names too many slots. For 40 slots
  // the limit is 40 / 2 + 16 = 36 logged changes, counted before duplicates are dropped.
  if (!collection.changes().Since(entry.loadedAt, changed) ||
      changed.size() > entry.collection.size() / 2 + 16) {
    Load(entry, collection);
    return;
  }
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  for (uint32_t slot : changed) Reread(entry, collection, slot);
  entry.loadedAt = collection.changes().Mark();
}

// Reads one slot again and repairs the blocked marks around it. Cells covered by the old item may
// become free and cells under the new one blocked, so both sets are recomputed.
void ItemCollectionBaseAddCounter::Reread(CollectionPriority& entry, const ItemCollectionBase& collection,
                                          uint32_t slot) {
  if (slot >= entry.collection.size()) return;
  const ICollectionItem* real = collection[slot];
  const InventoryItemBase* item = real != nullptr ? real->item().get() : nullptr;
  Tuple tuple = entry.collection[slot];
  // Taken before the tuple is reset; without the old layout, cells the former item covered would
  // keep pointing at this slot.
  const uint32_t oldCols = tuple.coverCols, oldRows = tuple.coverRows;
  // As a whole load would have it; what covers this slot belongs to other slots.
  const std::optional<uint32_t> blockedBy = tuple.blockedBy;
  tuple = Tuple{};
  tuple.blockedBy = blockedBy;
  if (item != nullptr) {
    tuple.itemID = item->ID();
    tuple.unitWeight = item->weight();
    tuple.SetAmount(item->currentStackSize());
    if (item->layoutSize() > 1) {
      tuple.coverCols = item->layoutSizeCols();
      tuple.coverRows = item->layoutSizeRows();
      entry.widestCover = std::max(entry.widestCover, tuple.coverCols);
      entry.tallestCover = std::max(entry.tallestCover, tuple.coverRows);
    }
  }
  // Has to come before the recompute, which reads the cover sizes from the shadow.
  Write(entry, slot, tuple);
  const auto recompute = [&](uint32_t cell) { RecomputeBlocked(entry, cell); };
  ForEachCovered(slot, oldCols, oldRows, entry.cols, entry.collection.size(), recompute);
  ForEachCovered(slot, tuple.coverCols, tuple.coverRows, entry.cols, entry.collection.size(), recompute);
}

// Works out from scratch which slot covers a cell, by stepping back to each slot whose cover could
// reach it. With 10 columns and a largest cover of 2 by 2, cell 17 is checked against slots 16, 7
// and 6. The largest sizes only grow between whole loads, so the search may look too far but not
// too near.
void ItemCollectionBaseAddCounter::RecomputeBlocked(CollectionPriority& entry, uint32_t cell) {
  // A whole load marks cells in slot order, so the last slot covering a cell wins.
  std::optional<uint32_t> blocker;
  for (uint32_t r = 0; r < entry.tallestCover; ++r) {
    for (uint32_t c = 0; c < entry.widestCover; ++c) {
      if (c == 0 && r == 0) continue;
      const uint64_t back = c + static_cast<uint64_t>(r) * entry.cols;
      // The step back would pass slot 0; the subtraction below would wrap.
      if (back > cell) continue;
      const auto slot = static_cast<uint32_t>(cell - back);
      const Tuple& coverer = entry.collection[slot];
      if (c < coverer.coverCols && r < coverer.coverRows && (!blocker || slot > *blocker)) blocker = slot;
    }
  }
  if (entry.collection[cell].blockedBy == blocker) return;
  Tuple tuple = entry.collection[cell];
  tuple.blockedBy = blocker;
  Write(entry, cell, tuple);
}

void ItemCollectionBaseAddCounter::Fill(CollectionPriority& entry, uint32_t slot,
                                        const InventoryItemBase& item, uint32_t amount) {
  if (slot >= entry.collection.size()) return;
  Tuple tuple = entry.collection[slot];
  tuple.itemID = item.ID();
  tuple.unitWeight = item.weight();
  tuple.SetAmount(amount);
  const ItemCollectionBase* collection = entry.collectionRef.Get();
  const bool covers = collection != nullptr && item.layoutSize() > 1;
  // The largest cover sizes are not raised here. Only RecomputeBlocked reads them, and by then
  // plans have been put back or the entry is loaded whole.
  if (covers) {
    tuple.coverCols = item.layoutSizeCols();
    tuple.coverRows = item.layoutSizeRows();
  }
  Plan(entry, slot, tuple);
  if (!covers) return;
  ForEachCovered(slot, tuple.coverCols, tuple.coverRows, collection->colsCount(), entry.collection.size(),
                 [&](uint32_t cell) {
                   Tuple covered = entry.collection[cell];
                   covered.blockedBy = slot;
                   Plan(entry, cell, covered);
                 });
}

void ItemCollectionBaseAddCounter::LoadFrom(
    const std::vector<ItemCollectionPriority<ItemCollectionBase*>>& list) {
  // Must run before _collections is moved away, since the records name entries by their position
  // in it.
  Restore(0);
  std::vector<CollectionPriority> previous = std::move(_collections);
  // Lets each old entry be reused once, so a collection listed twice gets two separate shadows.
  std::vector<bool> taken(previous.size(), false);
  _collections.clear();
  _collections.reserve(list.size());
  for (const auto& [collection, priority] : list) {
    if (collection == nullptr) continue;
    size_t found = previous.size();
    for (size_t k = 0; k < previous.size(); ++k) {
      if (!taken[k] && previous[k].collectionRef.Get() == collection) {
        found = k;
        break;
      }
    }
    if (found < previous.size()) {
      taken[found] = true;
      _collections.push_back(std::move(previous[found]));
      Refresh(_collections.back());
    } else {
      CollectionPriority entry;
      entry.collectionRef = collection;
      Load(entry, *collection);
      _collections.push_back(std::move(entry));
    }
    // Set on reused entries too, as the same collection may come with another priority this time.
    _collections.back().priority = priority;
  }
}

void ItemCollectionBaseAddCounter::LoadFrom(const std::vector<ItemCollectionBase*>& collections) {
  std::vector<ItemCollectionPriority<ItemCollectionBase*>> list;
  for (ItemCollectionBase* c : collections) list.push_back({c, 50});
  LoadFrom(list);
}

// ---- Questions and plans

ItemCollectionBaseAddCounter::CollectionPriority* ItemCollectionBaseAddCounter::FindLookup(
    const ItemCollectionBase* collection) {
  for (auto& entry : _collections) {
    if (entry.collectionRef.Get() == collection) return &entry;
  }
  return nullptr;
}

bool ItemCollectionBaseAddCounter::CanSetItem(uint32_t slot, const InventoryItemBase* item,
                                              const CollectionPriority& entry) const {
  // Putting nothing into a slot is allowed anywhere, even outside the collection's range.
  if (item == nullptr) return true;
  const ItemCollectionBase* collection = entry.collectionRef.Get();
  const auto& tuples = entry.collection;
  if (collection == nullptr || slot >= tuples.size()) return false;
  if (!collection->ignoreItemLayoutSizes) {
    if (tuples[slot].blockedBy) return false;
    const uint32_t cols = collection->colsCount();
    // Keeps the item inside the grid. With 10 columns, slot 17 is column 7 of row 1: a width of 3
    // ends at 10 and fits, a width of 4 would run over the edge.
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

// Counts how many units of the item would fit, stopping once `amount` is reached. The last slot
// counts in full, so the answer can be higher than asked: with stacks of 20, one holding 15 and
// then two empty slots, asking for 30 gives 5 + 20 + 20 = 45.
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
    // Whole units only: room for 10 at a unit weight of 3 gives 3. The cap comes before the cast
    // because a float too large for the integer type has no defined conversion.
    weightBound = room <= 0 ? 0 : static_cast<uint64_t>(std::floor(std::min(room, 4.0e9f)));
  }
  // Must come before the mark is taken. If it emptied testTuples afterwards, Restore would find
  // fewer records than the mark and put nothing back.
  LimitOverwritten();
  const size_t mark = testTuples.size();
  // Only an item that covers other cells changes what later slots of the walk see; a one-cell
  // placement lands behind the walk and is put back anyway.
  const bool placementsMatter = item.layoutSize() > 1 && !collection->ignoreItemLayoutSizes;
  // The walk in slot order visits only what can count: stacks of the item and empty slots.
  const uint32_t id = item.ID();
  const auto size = static_cast<uint32_t>(entry.collection.size());
  uint64_t total = 0;
  uint32_t nextFree = entry.index.NextEmpty(0);
  for (uint32_t from = 0; from < size && total < amount;) {
    // Looked up again on each pass, since Fill adds slots to this list. The binary search needs
    // the list in ascending slot order.
    const auto& stacks = entry.index.SlotsOf(id);
    const auto stack = std::lower_bound(stacks.begin(), stacks.end(), from);
    if (nextFree != kNone && nextFree < from) nextFree = entry.index.NextEmpty(from);
    // kNone is the largest uint32_t, so the smaller value is a real slot whenever either side has
    // one.
    const uint32_t slot = std::min(stack == stacks.end() ? kNone : *stack, nextFree);
    if (slot == kNone) break;
    const Tuple& tuple = entry.collection[slot];
    if (tuple.itemID && *tuple.itemID == id) {
      // Signed, so that a stack above its maximum, say 25 of 20, gives -5 and is clamped to 0
      // instead of wrapping to a huge room.
      const int64_t room = static_cast<int64_t>(item.maxStackSize()) - static_cast<int64_t>(tuple.amount);
      total += static_cast<uint64_t>(std::clamp<int64_t>(room, 0, kRoomPerSlotCap));
    } else if (!tuple.itemID && CanSetItem(slot, &item, entry)) {
      if (placementsMatter) Fill(entry, slot, item, item.currentStackSize());
      total += item.maxStackSize();
    }
    from = slot + 1;
  }
  // Goes back to the mark and not to 0, so plans made by earlier TryAdd or TryRemoveItems calls
  // stay in place.
  Restore(mark);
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
    // Strictly greater, so among equal priorities the collection listed first wins: 50, 60, 60
    // picks the second.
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
  // Takes the first match in list order; priority plays no part for currencies.
  for (auto& entry : _collections) {
    if (CanTakeCurrency(entry)) return &entry;
  }
  return nullptr;
}

std::vector<ItemAmountRow> ItemCollectionBaseAddCounter::TryAdd(std::vector<ItemAmountRow> rows) {
  // Has to come first, as the sort below dereferences each item.
  std::erase_if(rows, [](const ItemAmountRow& r) { return !r.item; });
  // Larger layouts are placed first, because small items could otherwise break up the connected
  // cells they need. Rows of equal size keep their given order.
  std::stable_sort(rows.begin(), rows.end(), [](const ItemAmountRow& a, const ItemAmountRow& b) {
    return a.item->layoutSize() > b.item->layoutSize();
  });
  std::vector<ItemAmountRow> remaining = InventoryItemUtility::EnforceMaxStackSize(rows);
  LimitOverwritten();
  for (auto& row : remaining) {
    if (dynamic_cast<const CurrencyInventoryItem*>(row.item.get()) != nullptr) {
      // Currencies take no slot, so the shadow stays as it is; a row that no collection accepts is
      // returned as unplaced.
      if (GetBestCollectionForCurrency(*row.item) != nullptr) row.amount = 0;
      continue;
    }
    CollectionPriority* entry = GetBestCollectionForItem(*row.item);
    if (entry == nullptr) continue;
    const uint32_t max = row.item->maxStackSize();
    // The stacks keep their id here (amounts only grow), so the list stays as it is.
    const auto& stacks = entry->index.SlotsOf(row.item->ID());
    for (const uint32_t slot : stacks) {
      Tuple tuple = entry->collection[slot];
      // Added in 64 bits so that two large amounts cannot wrap and seem to fit.
      if (static_cast<uint64_t>(tuple.amount) + row.amount <= max) {
        tuple.SetAmount(tuple.amount + row.amount);
        Plan(*entry, slot, tuple);
        row.amount = 0;
        break;
      }
      tuple.amount = std::max(tuple.amount, max);
      Plan(*entry, slot, tuple);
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

// Takes each row from the smallest stacks first, one collection after another: 12 units from
// stacks of 5 and 10 empty the first and leave 3 in the second. When it returns false, whatever
// could be taken is still gone from the shadow.
bool ItemCollectionBaseAddCounter::TryRemoveItems(const std::vector<ItemAmountRow>& rows) {
  LimitOverwritten();
  bool all = true;
  for (const auto& row : rows) {
    if (!row.item) continue;
    uint64_t left = row.amount;
    for (auto& entry : _collections) {
      // Walks a copy of the slot list. Emptying a stack clears its id, which changes the index
      // list during the loop.
      for (uint32_t slot : GetStacksSmallestToLargest(entry, row.item->ID())) {
        if (left == 0) break;
        Tuple tuple = entry.collection[slot];
        if (left <= tuple.amount) {
          tuple.SetAmount(tuple.amount - static_cast<uint32_t>(left));
          left = 0;
        } else {
          left -= tuple.amount;
          tuple.SetAmount(0);
        }
        Plan(entry, slot, tuple);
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
  LimitOverwritten();
  Plan(entry, slot, Tuple{});
  // Finds the cells by their blockedBy mark, since the slot's own cover size was wiped by the plan
  // above.
  for (uint32_t i = 0; i < entry.collection.size(); ++i) {
    const Tuple& tuple = entry.collection[i];
    if (!tuple.blockedBy || *tuple.blockedBy != slot) continue;
    Tuple freed = tuple;
    freed.blockedBy.reset();
    Plan(entry, i, freed);
  }
}

bool ItemCollectionBaseAddCounter::CanRemoveSlots(const CollectionPriority& entry, uint32_t count) const {
  const auto& tuples = entry.collection;
  // Also keeps `end() - count` from reaching before the first slot. With 10 slots and a count of
  // 3, slots 7 to 9 must be free; a count of 0 passes.
  if (count > tuples.size()) return false;
  return std::all_of(tuples.end() - count, tuples.end(), [](const Tuple& t) { return t.IsFree(); });
}

uint32_t ItemCollectionBaseAddCounter::GetEmptySlotCount() const {
  uint32_t count = 0;
  for (const auto& entry : _collections) {
    // Tests IsFree instead of asking the index, which also lists covered cells as empty because
    // they hold no id.
    count += static_cast<uint32_t>(std::count_if(entry.collection.begin(), entry.collection.end(),
                                                 [](const Tuple& t) { return t.IsFree(); }));
  }
  return count;
}

uint32_t ItemCollectionBaseAddCounter::FindFirstEmptySlotForItem(const CollectionPriority& entry,
                                                                 const InventoryItemBase* item) const {
  // Covered cells turn up here as well; CanSetItem turns them down through blockedBy unless the
  // collection ignores layouts.
  for (uint32_t i = entry.index.NextEmpty(0); i != kNone; i = entry.index.NextEmpty(i + 1)) {
    if (CanSetItem(i, item, entry)) return i;
  }
  return kNone;
}

float ItemCollectionBaseAddCounter::GetWeight(const CollectionPriority& entry) const {
  // Summed in slot order, as a walk over every slot would.
  float weight = 0;
  // A cell that is merely covered has an amount of 0, so a multi-cell item is weighed once, at its
  // own slot.
  for (uint32_t i = entry.index.NextHeld(0); i != kNone; i = entry.index.NextHeld(i + 1)) {
    const Tuple& tuple = entry.collection[i];
    weight += tuple.unitWeight * static_cast<float>(tuple.amount);
  }
  return weight;
}

std::vector<uint32_t> ItemCollectionBaseAddCounter::GetStacksSmallestToLargest(
    const CollectionPriority& entry, uint32_t itemID) const {
  std::vector<uint32_t> slots = entry.index.SlotsOf(itemID);
  // Stable, so stacks of equal amount stay in the order the index gave them.
  std::stable_sort(slots.begin(), slots.end(), [&entry](uint32_t a, uint32_t b) {
    return entry.collection[a].amount < entry.collection[b].amount;
  });
  return slots;
}

}  // namespace Velkin::Pallimor
