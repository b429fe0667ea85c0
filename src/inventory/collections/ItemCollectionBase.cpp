/*
 * Stores items in an array of slots and carries out adding, removing, moving, merging, splitting,
 * sorting and resizing on them. Fit questions go to a planner, _counter, which works on its own
 * copy of the slots; changes mark it dirty and the next question reloads it. A slot that changes
 * its item reports to SlotChanged, which updates the slot index and the change log, so slots must
 * be adopted before use and released before they go. Operations generally change the slots first,
 * then raise events, then repaint. EmptySlot resets an item's link and index, so callers note the
 * index beforehand.
 */
#include "inventory/collections/ItemCollectionBase.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "inventory/collections/BasicCollectionSorter.h"
#include "inventory/collections/CollectionAvoidRebuildLock.h"
#include "inventory/collections/CollectionSlot.h"
#include "inventory/database/ItemDatabase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/CurrencyInventoryItem.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/items/Translate.h"
#include "inventory/windows/Notices.h"

namespace Velkin::Pallimor {
namespace {

using General::VelkinLogger;

// ItemAt and SlotChanged bind references to item handles, so the empty case needs a null handle
// that outlives the call.
const ItemCollectionBase::ItemPtr kNoItem;

// Whether a held stack can take more of its item.
bool HasRoom(const InventoryItemBase& held) { return held.currentStackSize() < held.maxStackSize(); }

}  // namespace

ItemCollectionBase::ItemCollectionBase()
    : currenciesGroup(std::make_unique<CurrencyDecoratorCollection>()),
      _counter(std::make_unique<ItemCollectionBaseAddCounter>()) {}

ItemCollectionBase::~ItemCollectionBase() = default;

void ItemCollectionBase::Describe(engine::TypeDescription& t) {
  t.Field("collectionName", &ItemCollectionBase::collectionName);
  t.Field("restrictByWeight", &ItemCollectionBase::restrictByWeight);
  t.Field("restrictMaxWeight", &ItemCollectionBase::restrictMaxWeight);
  t.Field("canContainCurrencies", &ItemCollectionBase::canContainCurrencies);
  t.Field("canDropFromCollection", &ItemCollectionBase::canDropFromCollection);
  t.Field("canUseFromCollection", &ItemCollectionBase::canUseFromCollection);
  t.Field("canDragInCollection", &ItemCollectionBase::canDragInCollection);
  t.Field("canPutItemsInCollection", &ItemCollectionBase::canPutItemsInCollection);
  t.Field("canStackItemsInCollection", &ItemCollectionBase::canStackItemsInCollection);
  t.Field("canUnstackItemsInCollection", &ItemCollectionBase::canUnstackItemsInCollection);
  t.Count("initialCollectionSize", &ItemCollectionBase::initialCollectionSize);
  t.Count("_colsCount", &ItemCollectionBase::_colsCount);
  t.Field("ignoreItemLayoutSizes", &ItemCollectionBase::ignoreItemLayoutSizes);
  t.Field("manuallyDefineCollection", &ItemCollectionBase::manuallyDefineCollection);
  t.Field("container", &ItemCollectionBase::container);
  t.Field("itemButtonPrefab", &ItemCollectionBase::itemButtonPrefab);
  t.Names("itemButtonPrefab", engine::ResourceKind::Template);
}

void ItemCollectionBase::OnCreate() {
  ForwardCurrencyEvents();
  FillUI();
}

// The connection belongs to the present currenciesGroup object, so this must run again whenever
// that group is replaced, as Clear does.
void ItemCollectionBase::ForwardCurrencyEvents() {
  currencyForward_ = currenciesGroup->OnCurrencyChanged.Connect(
      [this](float before, CurrencyDecorator& decorator) { OnCurrencyChanged.Emit(before, decorator); });
}

// Uses the factory's slot, or a CollectionSlot when there is no factory or it returns null. The
// index is set before the collection because a CollectionSlot writes its index into a held item
// when it gets its collection. The slot reports no changes until AdoptSlots has run.
std::unique_ptr<ICollectionItem> ItemCollectionBase::MakeSlot(uint32_t index) {
  std::unique_ptr<ICollectionItem> slot = slotFactory ? slotFactory() : nullptr;
  if (!slot) slot = std::make_unique<CollectionSlot>();
  slot->index(index);
  slot->itemCollection(this);
  slot->Repaint();
  return slot;
}

engine::GameObject& ItemCollectionBase::containerObject() const {
  return container ? *container : gameObject();
}

namespace {

// The slot objects under `root`, depth first, inactive ones included.
std::vector<ICollectionItem*> SlotObjectsUnder(const engine::GameObject& root) {
  std::vector<ICollectionItem*> found;
  for (engine::Component* c : root.GetComponentsInChildren<engine::Component>(true)) {
    if (auto* slot = dynamic_cast<ICollectionItem*>(c)) found.push_back(slot);
  }
  return found;
}

}  // namespace

// Instantiates one scene object per slot from `first` to the end. Growing from 10 to 12 slots
// passes 10, so objects are made for 10 and 11 only and the earlier ones are not doubled.
void ItemCollectionBase::MakeSlotObjects(uint32_t first) {
  if (manuallyDefineCollection || itemButtonPrefab.empty()) return;
  for (uint32_t i = first; i < collectionSize(); ++i) {
    engine::GameObject* made = engine::Instantiate(itemButtonPrefab, &containerObject());
    std::vector<ICollectionItem*> shown =
        made != nullptr ? SlotObjectsUnder(*made) : std::vector<ICollectionItem*>{};
    // The same template would fail for each further slot, so the first failure ends the loop,
    // after the useless object is removed.
    if (shown.empty()) {
      if (made != nullptr) engine::Remove(made);
      VelkinLogger::LogWarning("Slot template " + itemButtonPrefab + " of collection " + collectionName +
                               " holds no slot");
      return;
    }
    // Only the first slot object found in the instance stands for slot i.
    shown.front()->index(i);
    shown.front()->itemCollection(this);
    shown.front()->Repaint();
  }
}

// Builds the slots anew. A manually defined collection gets as many slots as there are slot
// objects under the container, otherwise initialCollectionSize counts; both are capped at
// kMaxSize.
void ItemCollectionBase::FillUI() {
  // Done while the old slots still exist, so that their items drop the holder entries naming this
  // collection.
  ReleaseSlots(0);
  _items.clear();
  std::vector<ICollectionItem*> defined;
  if (manuallyDefineCollection) defined = SlotObjectsUnder(containerObject());
  const auto size = std::min(
      manuallyDefineCollection ? static_cast<uint32_t>(defined.size()) : initialCollectionSize, kMaxSize);
  for (uint32_t i = 0; i < size; ++i) _items.push_back(MakeSlot(i));
  // The index needs its new size before AdoptSlots enters held items into it.
  slots_.Reset(collectionSize());
  AdoptSlots(0);
  MarkDirty();
  for (uint32_t i = 0; i < defined.size() && i < size; ++i) {
    defined[i]->index(i);
    defined[i]->itemCollection(this);
    defined[i]->Repaint();
  }
  MakeSlotObjects(0);
}

// Makes this collection the owner of the slots from `first` on, which turns on their change
// reports, and enters items they already hold into the holder lists and the slot index. The whole
// log is then reset, because a list of changed slots cannot describe added ones.
void ItemCollectionBase::AdoptSlots(uint32_t first) {
  for (uint32_t i = first; i < _items.size(); ++i) {
    ICollectionItem* slot = _items[i].get();
    if (slot == nullptr) continue;
    slot->owner_ = this;
    slot->position_ = i;
    if (const ItemPtr& held = slot->item()) {
      held->holders_.Add(*this, i);
      slots_.Set(i, held->ID(), HasRoom(*held));
    }
  }
  changes_.Everything();
}

// Undoes AdoptSlots from `first` on. It has to run before slots are destroyed, or their items
// would keep holder entries for places that are gone. Slots owned by another collection are left
// alone.
void ItemCollectionBase::ReleaseSlots(uint32_t first) {
  for (uint32_t i = first; i < _items.size(); ++i) {
    ICollectionItem* slot = _items[i].get();
    if (slot == nullptr || slot->owner_ != this) continue;
    if (const ItemPtr& held = slot->item()) held->holders_.Remove(*this, i);
    slot->owner_ = nullptr;
  }
}

// Brings one slot's index entry and log up to date. An empty slot is entered without an ID and
// without room; a full stack keeps its ID but has no room, so AddItem can pass over it.
void ItemCollectionBase::SlotChanged(uint32_t slot) {
  if (slot >= _items.size()) return;
  const ICollectionItem* held = _items[slot].get();
  const ItemPtr& item = held != nullptr ? held->item() : kNoItem;
  slots_.Set(slot, item ? std::optional<uint32_t>(item->ID()) : std::nullopt, item && HasRoom(*item));
  changes_.Slot(slot);
}

// ---- Queries

ICollectionItem* ItemCollectionBase::operator[](uint32_t slot) const {
  return slot < _items.size() ? _items[slot].get() : nullptr;
}

// The result refers to the slot's own handle and changes with the slot. Code that empties or
// refills the slot takes a copy first.
const ItemCollectionBase::ItemPtr& ItemCollectionBase::ItemAt(uint32_t slot) const {
  return slot < _items.size() ? _items[slot]->item() : kNoItem;
}

// The configured count is cut to the number of slots: 8 columns with 5 slots give 5.
uint32_t ItemCollectionBase::colsCount() const {
  // At least one column, so that slot positions never divide by zero.
  return std::max<uint32_t>(1, std::min(collectionSize(), _colsCount));
}

uint32_t ItemCollectionBase::rowsCount() const {
  const uint32_t cols = colsCount();
  // Rounds up, so a part-filled last row counts: 10 slots in 4 columns give (10 + 3) / 4 = 3 rows.
  // No slots still give one row.
  return std::max<uint32_t>(1, (collectionSize() + cols - 1) / cols);
}

// Currencies count as contents too, so a collection with empty slots but some money is not empty.
bool ItemCollectionBase::isEmpty() const {
  for (const auto& slot : _items) {
    if (slot->item()) return false;
  }
  return currenciesGroup->AllEmpty();
}

uint32_t ItemCollectionBase::GetItemCount(uint32_t itemID) const {
  uint32_t count = 0;
  // Adds up units, not slots: stacks of 5 and 3 count as 8.
  for (const auto& item : FindAll(itemID)) count += item->currentStackSize();
  return count;
}

uint32_t ItemCollectionBase::GetItemCountLike(const InventoryItemBase& like) const {
  uint32_t count = 0;
  for (const auto& item : FindAllLike(like)) count += item->currentStackSize();
  return count;
}

ItemCollectionBase::ItemPtr ItemCollectionBase::Find(uint32_t itemID) const {
  auto all = FindAll(itemID);
  return all.empty() ? nullptr : all.front();
}

ItemCollectionBase::Items ItemCollectionBase::FindAll(uint32_t itemID) const {
  return Collect([itemID](const InventoryItemBase& item) { return item.ID() == itemID; });
}

ItemCollectionBase::ItemPtr ItemCollectionBase::FindLike(const InventoryItemBase& like) const {
  auto all = FindAllLike(like);
  return all.empty() ? nullptr : all.front();
}

// Matches with Equals instead of the ID alone, so items of one ID that Equals tells apart are not
// lumped together.
ItemCollectionBase::Items ItemCollectionBase::FindAllLike(const InventoryItemBase& like) const {
  return Collect([&like](const InventoryItemBase& item) { return item.Equals(like, false); });
}

ItemCollectionBase::ItemPtr ItemCollectionBase::FindByCategory(const ItemCategory& category) const {
  auto all = FindAllByCategory(category);
  return all.empty() ? nullptr : all.front();
}

ItemCollectionBase::Items ItemCollectionBase::FindAllByCategory(const ItemCategory& category) const {
  return Collect([&category](const InventoryItemBase& item) {
    // Categories are compared by ID, not by object; an item without a category does not match.
    return item.category() && item.category()->ID == category.ID;
  });
}

// Walks the slots in order, which is why the single-item Find methods return the match in the
// lowest slot.
ItemCollectionBase::Items ItemCollectionBase::Collect(
    const std::function<bool(const InventoryItemBase&)>& keep) const {
  Items found;
  for (const auto& slot : _items) {
    if (slot->item() && keep(*slot->item())) found.push_back(slot->item());
  }
  return found;
}

// Answers from the planner, so while a rebuild lock is held the count may be older than the slots.
uint32_t ItemCollectionBase::GetEmptySlotsCount() {
  RebuildCounterIfDirty();
  return _counter->GetEmptySlotCount();
}

float ItemCollectionBase::GetWeight() const {
  float weight = 0;
  for (const auto& slot : _items) {
    // Weight is per unit: 3 units of 0.5 add 1.5.
    if (slot->item()) weight += slot->item()->weight() * static_cast<float>(slot->item()->currentStackSize());
  }
  return weight;
}

// With duplicate names the first collection the engine lists is returned; null when no name
// matches.
ItemCollectionBase* ItemCollectionBase::FindByName(std::string_view name) {
  for (ItemCollectionBase* c : engine::FindObjectsOfType<ItemCollectionBase>(true)) {
    if (c->collectionName == name) return c;
  }
  return nullptr;
}

// ---- Fit questions

void ItemCollectionBase::RebuildCounterIfDirty(bool force) {
  // A held lock leaves the dirty flag set, so the first question after its release reloads the
  // planner. `force` passes over both the flag and the lock.
  if (!force && (!_isDirty || disableCounterRebuildBlocks > 0)) return;
  _counter->LoadFrom(std::vector<ItemCollectionBase*>{this});
  _isDirty = false;
}

// The planner's entry for this collection, loaded by force if it has none yet. Callers first run
// RebuildCounterIfDirty and only then fetch the entry, so no reload comes between fetching and
// using it.
ItemCollectionBaseAddCounter::CollectionPriority& ItemCollectionBase::OwnEntry() {
  auto* entry = _counter->FindLookup(this);
  if (entry == nullptr) {
    RebuildCounterIfDirty(true);
    entry = _counter->FindLookup(this);
  }
  return *entry;
}

bool ItemCollectionBase::CanAddItem(const InventoryItemBase& item) {
  RebuildCounterIfDirty();
  return _counter->CanAddItem(OwnEntry(), item);
}

uint32_t ItemCollectionBase::CanAddItemCount(const InventoryItemBase& item, uint32_t amount) {
  RebuildCounterIfDirty();
  return _counter->CanAddItemCount(OwnEntry(), item, amount);
}

// Tries the items together on the planner's copy; they fit when TryAdd hands nothing back. The
// trial uses up room in that copy, so it is marked dirty afterwards and the next question starts
// from the real slots.
bool ItemCollectionBase::CanAddItems(const Items& items) {
  RebuildCounterIfDirty();
  // Called for its effect: it makes sure the planner has loaded this collection.
  OwnEntry();
  const bool fits = _counter->TryAdd(items).empty();
  MarkDirty();
  return fits;
}

// Virtual, and asked by SetItem, so a subclass's own rules also hold when AddItem looks for a
// slot.
bool ItemCollectionBase::CanSetItem(uint32_t slot, const InventoryItemBase* item) {
  RebuildCounterIfDirty();
  return _counter->CanSetItem(slot, item, OwnEntry());
}

bool ItemCollectionBase::CanRemoveSlots(uint32_t count) {
  RebuildCounterIfDirty();
  return _counter->CanRemoveSlots(OwnEntry(), count);
}

// Plays the removal through on the planner's copy, then marks it dirty to throw the trial away, as
// CanAddItems does.
bool ItemCollectionBase::CanRemoveItems(const Items& items) {
  RebuildCounterIfDirty();
  OwnEntry();
  const bool ok = _counter->TryRemoveItems(items);
  MarkDirty();
  return ok;
}

bool ItemCollectionBase::CanRemoveItems(const std::vector<ItemAmountRow>& rows) {
  RebuildCounterIfDirty();
  OwnEntry();
  const bool ok = _counter->TryRemoveItems(rows);
  MarkDirty();
  return ok;
}

bool ItemCollectionBase::VerifyFilters(const InventoryItemBase& item) const {
  return filters.IsItemAbidingFilters(item);
}

// Each condition must agree; an unset one counts as agreement, and so does an empty list.
bool ItemCollectionBase::VerifyCustomConditionals(const InventoryItemBase& item) const {
  return std::all_of(_canAddItemToCollectionConditionals.begin(), _canAddItemToCollectionConditionals.end(),
                     [&item](const AddConditional& c) { return !c || c(item); });
}

// ---- Changes

void ItemCollectionBase::EmptySlot(uint32_t slot) {
  if (slot >= _items.size()) return;
  // The copy keeps the item alive after the slot lets go of it. No event is raised and the planner
  // is not marked dirty here; callers see to both.
  ItemPtr item = _items[slot]->item();
  _items[slot]->item(nullptr);
  // The link is cleared only if it still names this very slot. An item already placed elsewhere,
  // or one merely referenced here, keeps its link.
  if (item && item->collection() == this && item->index == slot) {
    item->itemCollection.Reset();
    item->index = 0;
  }
}

void ItemCollectionBase::RepaintSlot(uint32_t slot) {
  if (slot < _items.size()) _items[slot]->Repaint();
}

void ItemCollectionBase::ShowCollectionFullNotice(const InventoryItemBase& item) const {
  // Picks the reason to show. With a limit of 50 and 48 held, a stack weighing 4 makes 52 and gets
  // the weight notice; one weighing 2 makes exactly 50, so the slots must be what is full.
  if (item.weight() * static_cast<float>(item.currentStackSize()) + GetWeight() <= restrictMaxWeight) {
    ShowNotice(&LangDatabase::collectionFull,
               {item.nameLocalize(), item.description(),
                TranslateOr("Inventory_Popup/IsFull_Inventories", "Inventories is full")});
  } else {
    ShowNotice(&LangDatabase::collectionExceedingMaxWeight,
               {item.nameLocalize(), item.description(), collectionName});
  }
}

// Tops up matching stacks first, then tries the empty slots in order. The object passed in may not
// be the one stored: it can be cloned or merged into a held stack, so storedItems receives the
// handles that really hold the units.
bool ItemCollectionBase::AddItem(ItemPtr item, Items* storedItems, bool repaint, bool fireEvents) {
  if (!item) return false;
  // Has to come before the lock, which then stops the planner from reloading at each step below.
  RebuildCounterIfDirty();
  CollectionAvoidRebuildLock lock{this};
  // Currency goes to its own pickup, ahead of the canPutItemsInCollection check, and takes no part
  // in the slot search.
  if (dynamic_cast<CurrencyInventoryItem*>(item.get()) != nullptr) return item->PickupItem();
  if (!canPutItemsInCollection) {
    VelkinLogger::LogVerbose(
        "Tried to put item in collection, but setting - canPutItemsInCollection is false.");
    return false;
  }
  // A template is cloned, so that the stack changes and links below do not touch it.
  if (!item->IsInstanceObject()) item = item->Clone();
  // Read now, because storing the item links it to this collection.
  const bool cameFromCollection = item->collection() != nullptr;
  Items added;
  uint32_t lastAmount = 0;
  bool stored = false;
  // Notes each stack that took units. `added` collects them all, while lastAmount keeps only the
  // latest portion, and that is the amount the event carries.
  auto record = [&](const ItemPtr& held, uint32_t amount) {
    added.push_back(held);
    if (storedItems != nullptr) storedItems->push_back(held);
    lastAmount = amount;
    MarkDirty();
  };

  if (canStackItemsInCollection) {
    // The slots holding items of this id, in slot order: the only ones Equals can accept. A full
    // stack takes nothing more, so a stack of one or more needs only those with room (a copy:
    // the list changes as they fill). Walking every full stack would make filling a bag with
    // one item quadratic.
    const std::vector<uint32_t> same =
        item->currentStackSize() > 0 ? slots_.SlotsWithRoom(item->ID()) : slots_.SlotsOf(item->ID());
    for (size_t k = 0; k < same.size() && !stored; ++k) {
      const ItemPtr& held = _items[same[k]]->item();
      // Listed slots may have changed during the loop, and an item already lying here must not
      // merge with itself.
      if (!held || held == item || !held->Equals(*item, false)) continue;
      // Summed in 64 bits, since two large 32-bit stacks could wrap round and seem to fit.
      const uint64_t together = static_cast<uint64_t>(held->currentStackSize()) + item->currentStackSize();
      if (together <= held->maxStackSize()) {
        const uint32_t amount = item->currentStackSize();
        held->currentStackSize(static_cast<uint32_t>(together));
        record(held, amount);
        stored = true;  // the added copy is merged away
      } else if (item->currentStackSize() > item->maxStackSize() &&
                 held->currentStackSize() < held->maxStackSize()) {
        // Only a stack above its own maximum is split over held ones. With a maximum of 20, a held
        // 12 and 25 incoming, room is 8: the held stack becomes 20 and 17 remain. Those 17 no
        // longer exceed 20, so they merge whole or go to an empty slot.
        const uint32_t room = held->maxStackSize() - held->currentStackSize();
        held->currentStackSize(held->maxStackSize());
        item->currentStackSize(item->currentStackSize() - room);
        record(held, room);
      }
    }
  }

  if (!stored) {
    for (uint32_t i = slots_.NextEmpty(0); i != kNoSlot && !stored; i = slots_.NextEmpty(i + 1)) {
      // An empty slot can still refuse the item, through the planner or a subclass's rule, so the
      // search goes on to the next one.
      if (_items[i]->item() || !SetItem(i, item)) continue;
      record(item, item->currentStackSize());
      stored = true;
    }
  }

  if (!stored) {
    ShowCollectionFullNotice(*item);
    return false;
  }
  if (fireEvents) NotifyItemAdded(added, lastAmount, cameFromCollection);
  if (repaint) {
    for (const auto& held : added) {
      // Listeners have already run and may have moved a stack; its index means something here only
      // while it still belongs to this collection.
      if (held->collection() == this) RepaintSlot(held->index);
    }
  }
  return true;
}

// Plans the whole list before touching a slot, because items that each fit alone may not fit
// together, such as two unstackable ones with one free slot.
bool ItemCollectionBase::AddItems(const Items& items, Items* storedItems, bool repaint, bool fireEvents) {
  if (!CanAddItems(items)) return false;
  for (const auto& item : items) AddItem(item, storedItems, repaint, fireEvents);
  return true;
}

bool ItemCollectionBase::AddItemAndRemove(const ItemPtr& item) {
  if (!item) return false;
  // Collection and index are noted first, since AddItem relinks an item that it puts into an empty
  // slot.
  engine::Ref<ItemCollectionBase> old = item->collection();
  const uint32_t oldIndex = item->index;
  if (!AddItem(item)) return false;
  // The old slot is emptied only if it still holds this item. EmptySlot then spares the item's new
  // link, which no longer names the old slot.
  if (ItemCollectionBase* from = old.Get(); from != nullptr && from->ItemAt(oldIndex) == item) {
    from->EmptySlot(oldIndex);
    from->NotifyItemRemoved(item, item->ID(), oldIndex, item->currentStackSize());
    from->RepaintSlot(oldIndex);
  }
  return true;
}

// Tries the exchange on the planner before changing anything. Removal comes first, so room it
// frees counts for the new items: a full bag can take a result if the ingredients use up a whole
// stack.
bool ItemCollectionBase::RemoveItemsThenAdd(const Items& itemsToAdd,
                                            const std::vector<ItemAmountRow>& rowsToRemove) {
  RebuildCounterIfDirty();
  OwnEntry();
  // Missing ingredients refuse the whole exchange instead of adding for nothing.
  const bool removable = _counter->TryRemoveItems(rowsToRemove);
  const bool fits = removable && _counter->TryAdd(itemsToAdd).empty();
  // Needed on refusal too, because the trial has already altered the planner's copy.
  MarkDirty();
  if (!fits) return false;
  for (const auto& row : rowsToRemove) {
    if (row.item) RemoveItem(row.item->ID(), row.amount);
  }
  return AddItems(itemsToAdd, nullptr, kRepaint, kFireEvents);
}

// Takes units from the smallest stacks first, which frees slots soonest. Removing 10 from stacks
// of 5, 2 and 9 empties the 2 and the 5, then leaves 6 of the 9. The result is the number really
// removed, which is less than `amount` when too few are held.
uint32_t ItemCollectionBase::RemoveItem(uint32_t itemID, uint32_t amount) {
  Items held = FindAll(itemID);
  // Stable, so stacks of equal size are used in slot order.
  std::stable_sort(held.begin(), held.end(), [](const ItemPtr& a, const ItemPtr& b) {
    return a->currentStackSize() < b->currentStackSize();
  });
  uint32_t removed = 0;
  for (const auto& item : held) {
    // Each pass removes at most what is left, so this subtraction cannot wrap below zero.
    const uint32_t left = amount - removed;
    if (left == 0) break;
    // Both are read before EmptySlot, which resets the item's index to 0.
    const uint32_t slot = item->index;
    const uint32_t stack = item->currentStackSize();
    if (stack <= left) {
      EmptySlot(slot);
      NotifyItemRemoved(item, itemID, slot, stack);
      RepaintSlot(slot);
      removed += stack;
    } else {
      item->currentStackSize(stack - left);
      MarkDirty();
      RepaintSlot(slot);
      removed += left;
    }
  }
  return removed;
}

bool ItemCollectionBase::RemoveItem(const ItemPtr& item) {
  // Held here: `item` may be the slot's own handle, which emptying the slot clears.
  const ItemPtr held = item;
  // An item that is only referenced here belongs to another collection and is refused.
  if (!held || held->collection() != this) return false;
  const uint32_t slot = held->index;
  EmptySlot(slot);
  NotifyItemRemoved(held, held->ID(), slot, held->currentStackSize());
  RepaintSlot(slot);
  return true;
}

uint32_t ItemCollectionBase::FindFirstEmptySlot() { return FindFirstEmptySlot(nullptr); }

uint32_t ItemCollectionBase::FindFirstEmptySlot(const InventoryItemBase* item) {
  RebuildCounterIfDirty();
  return _counter->FindFirstEmptySlotForItem(OwnEntry(), item);
}

// Splits into a free slot of this same collection, or fails when there is none that suits the
// item.
bool ItemCollectionBase::UnstackSlot(uint32_t slot, uint32_t amount, bool repaint) {
  const ItemPtr& item = ItemAt(slot);
  if (!item) return false;
  const uint32_t to = FindFirstEmptySlot(item.get());
  if (to == kNoSlot) return false;
  return UnstackSlot(slot, this, to, amount, repaint);
}

bool ItemCollectionBase::UnstackSlot(uint32_t slot, ItemCollectionBase* target, uint32_t toSlot,
                                     uint32_t amount, bool repaint) {
  if (_useReferences || !canUnstackItemsInCollection || target == nullptr) return false;
  if (slot >= collectionSize() || toSlot >= target->collectionSize() || amount == 0) return false;
  ItemPtr source = ItemAt(slot);
  ItemPtr existing = target->ItemAt(toSlot);
  if (existing) {
    // A filled target slot must hold a different stack of the same ID; the same object on both
    // sides would have units taken from and given to itself.
    if (!source || existing->ID() != source->ID() || existing == source) return false;
    if (static_cast<uint64_t>(existing->currentStackSize()) + amount > existing->maxStackSize()) {
      VelkinLogger::LogVerbose(
          "Trying to unstack into a filled slot, but stack amount would override max stack size.");
      return false;
    }
  }
  if (!source || source->currentStackSize() < amount) return false;
  if (existing) {
    source->currentStackSize(source->currentStackSize() - amount);
    existing->currentStackSize(existing->currentStackSize() + amount);
  } else {
    ItemPtr copy = source->Clone();
    // The copy gets its amount before SetItem, so the checks judge the split-off part. The source
    // is reduced only once the target has accepted: splitting 4 from 10 leaves 6, while a refusal
    // leaves 10.
    copy->currentStackSize(amount);
    if (!target->SetItem(toSlot, copy)) return false;
    source->currentStackSize(source->currentStackSize() - amount);
  }
  target->MarkDirty();
  NotifyUnstackedItem(this, slot, target, toSlot, amount);
  if (repaint) {
    RepaintSlot(slot);
    target->RepaintSlot(toSlot);
  }
  return true;
}

// Writes straight into the target slot, without CanSetItem and without OnSetItem, so the caller
// must have checked the move and must hold on to any item displaced from there.
bool ItemCollectionBase::MoveItem(const ItemPtr& item, uint32_t fromSlot, ItemCollectionBase& toCollection,
                                  uint32_t toSlot, bool clearOld, bool fireEvents) {
  if (toSlot >= toCollection.collectionSize()) return false;
  if (clearOld) EmptySlot(fromSlot);
  // Comes before the item, because a CollectionSlot links an incoming item to the collection it
  // knows at that moment.
  toCollection._items[toSlot]->itemCollection(&toCollection);
  toCollection._items[toSlot]->item(item);
  toCollection.MarkDirty();
  MarkDirty();
  if (fireEvents && item) toCollection.NotifyItemAdded(item, item->currentStackSize(), true);
  return true;
}

// Lifts both slots out of the planners, asks whether each item fits in the other's place, and only
// then moves them. Either slot may be empty, which makes it a plain move.
bool ItemCollectionBase::SwapSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                                   bool repaint, bool fireEvents) {
  if (target == nullptr || fromSlot >= collectionSize() || toSlot >= target->collectionSize()) return false;
  // Swapping a slot with itself would empty it.
  if (target == this && fromSlot == toSlot) return false;
  RebuildCounterIfDirty();
  target->RebuildCounterIfDirty();
  // Keeps the planners from reloading the real slots while they work with the two slots lifted
  // out.
  CollectionAvoidRebuildLock lock{this, target};
  ItemPtr source = ItemAt(fromSlot);
  ItemPtr other = target->ItemAt(toSlot);
  _counter->RemoveSlot(OwnEntry(), fromSlot);
  target->_counter->RemoveSlot(target->OwnEntry(), toSlot);
  // Set before the checks, so that a refusal also gets the planners reloaded later.
  MarkDirty();
  target->MarkDirty();

  if (!_counter->CanSetItem(fromSlot, other.get(), OwnEntry())) return false;
  if (!target->_counter->CanSetItem(toSlot, source.get(), target->OwnEntry())) return false;
  if (target == this && other && source) {
    // The two items as they would lie after the swap: the other one at fromSlot, the source at toSlot.
    const uint32_t cols = colsCount();
    const uint32_t fc = fromSlot % cols, fr = fromSlot / cols, tc = toSlot % cols, tr = toSlot / cols;
    // Each item was checked with both lifted out, so they could still cover each other. In 4
    // columns, a 1x1 at slot 0 swapped with a 2x1 at slot 1 puts the wide one on slots 0 and 1 and
    // the small one on 1: refused.
    const bool overlap = fc + other->layoutSizeCols() > tc && tc + source->layoutSizeCols() > fc &&
                         fr + other->layoutSizeRows() > tr && tr + source->layoutSizeRows() > fr;
    if (overlap) return false;
  }
  if (!MoveItem(source, fromSlot, *target, toSlot, kClearOld, kNoEvents)) return false;
  const bool different = target != this;
  const bool neitherReferences = !_useReferences && !target->_useReferences;
  // Add and remove events are for items changing between two owning collections; a swap inside one
  // collection changes nothing it contains.
  if (different && neitherReferences && fireEvents) {
    if (other) target->NotifyItemRemoved(other, other->ID(), toSlot, other->currentStackSize());
    if (source) target->NotifyItemAdded(source, source->currentStackSize(), true);
  }
  // The displaced item comes back only if both collections own their items or both hold
  // references.
  if (_useReferences == target->_useReferences && other) {
    // kKeepOld matters within one collection, where toSlot already holds the source and clearing
    // it would lose that item.
    if (!MoveItem(other, toSlot, *this, fromSlot, kKeepOld, kNoEvents))
      VelkinLogger::LogWarning("Couldn't move 2nd object.");
  }
  if (different && neitherReferences && fireEvents) {
    if (source) NotifyItemRemoved(source, source->ID(), fromSlot, source->currentStackSize());
    if (other) NotifyItemAdded(other, other->currentStackSize(), true);
  }
  if (repaint) {
    RepaintSlot(fromSlot);
    target->RepaintSlot(toSlot);
  }
  if (fireEvents && neitherReferences) OnSwappedItems.Emit(this, fromSlot, target, toSlot);
  return true;
}

// Merging is all or nothing: with a maximum of 20, 12 and 6 merge, 12 and 9 do not. Slots out of
// range read as empty and give false, so MergeSlots needs no range check of its own.
bool ItemCollectionBase::CanMergeSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot) const {
  if (target == nullptr || !canStackItemsInCollection || !target->canPutItemsInCollection) return false;
  if (_useReferences || target->_useReferences) return false;
  const ItemPtr& source = ItemAt(fromSlot);
  const ItemPtr& other = target->ItemAt(toSlot);
  if (!source || !other || source == other || source->ID() != other->ID()) return false;
  return static_cast<uint64_t>(source->currentStackSize()) + other->currentStackSize() <=
         other->maxStackSize();
}

bool ItemCollectionBase::MergeSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                                    bool fireEvents, bool repaint) {
  if (!CanMergeSlots(fromSlot, target, toSlot)) return false;
  ItemPtr source = ItemAt(fromSlot);
  ItemPtr other = target->ItemAt(toSlot);
  const uint32_t amount = source->currentStackSize();
  other->currentStackSize(other->currentStackSize() + amount);
  EmptySlot(fromSlot);
  MarkDirty();
  target->MarkDirty();
  // Within one collection the total stays the same, so nothing counts as added or removed.
  if (target != this) {
    target->NotifyItemAdded(other, amount, true);
    NotifyItemRemoved(source, source->ID(), fromSlot, amount);
  }
  if (fireEvents) NotifyMergedSlots(this, fromSlot, target, toSlot);
  if (repaint) {
    RepaintSlot(fromSlot);
    target->RepaintSlot(toSlot);
  }
  return true;
}

// Merging is preferred; stacks that cannot merge whole trade places instead.
bool ItemCollectionBase::SwapOrMerge(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                                     bool repaint) {
  if (target == nullptr || (target == this && fromSlot == toSlot) || !target->canPutItemsInCollection)
    return false;
  if (CanMergeSlots(fromSlot, target, toSlot)) return MergeSlots(fromSlot, target, toSlot, true, repaint);
  return SwapSlots(fromSlot, target, toSlot, repaint, true);
}

// The checked way to fill one slot. A null item clears it without asking CanSetItem. It raises
// OnSetItem, but leaves OnAddedItem and repainting to the caller.
bool ItemCollectionBase::SetItem(uint32_t slot, ItemPtr item) {
  if (slot >= _items.size()) return false;
  if (item && !CanSetItem(slot, item.get())) return false;
  _items[slot]->item(std::move(item));
  _items[slot]->itemCollection(this);
  // Marked here too, so a direct set never leaves the planner believing the slot is empty.
  MarkDirty();
  // Reads the item from the slot, since `item` has been moved from.
  OnSetItem.Emit(slot, _items[slot]->item());
  return true;
}

bool ItemCollectionBase::SetItem(uint32_t slot, ItemPtr item, bool repaint) {
  const bool set = SetItem(slot, std::move(item));
  if (set && repaint) RepaintSlot(slot);
  return set;
}

void ItemCollectionBase::SetItems(const Items& toSet, bool /*setParent*/, bool repaint) {
  Resize(static_cast<uint32_t>(toSet.size()), false);
  for (uint32_t i = 0; i < collectionSize(); ++i) {
    if (ItemPtr old = ItemAt(i)) {
      EmptySlot(i);
      NotifyItemRemoved(old, old->ID(), i, old->currentStackSize());
    }
    const ItemPtr& item = toSet[i];
    // Read before SetItem links the item to this collection.
    const bool hadCollection = item && item->collection() != nullptr;
    // A refused entry leaves its slot empty and raises no OnAddedItem.
    if (SetItem(i, item, repaint) && item) NotifyItemAdded(item, item->currentStackSize(), hadCollection);
  }
  MarkDirty();
}

// Takes all items out and adds them back in sorted order. As AddItem fills stacks, sorting also
// joins them where stacking is allowed: two matching stacks of 5 with a maximum of 20 come back as
// one of 10. Listeners get a single OnSorted instead of an event per item.
void ItemCollectionBase::SortCollection() {
  Items taken;
  for (auto& slot : _items) {
    if (slot->item()) taken.push_back(slot->item());
    slot->item(nullptr);
  }
  // Makes the first AddItem reload the planner with the slots empty; otherwise it would still see
  // them as taken.
  MarkDirty();
  for (auto& item : BasicCollectionSorter::Sort(taken)) AddItem(item, nullptr, kNoRepaint, kNoEvents);
  for (auto& slot : _items) slot->Repaint();
  NotifySorted();
  VelkinLogger::LogVerbose("Sorting collection: " + collectionName);
}

void ItemCollectionBase::Resize(uint32_t size, bool notify) {
  if (size == collectionSize()) return;
  if (size > collectionSize()) {
    AddSlots(size - collectionSize(), notify);
  } else {
    // Not forced, so RemoveSlots may refuse and the size then stays as it was.
    RemoveSlots(collectionSize() - size, false, notify);
  }
}

bool ItemCollectionBase::AddSlots(uint32_t count, bool notify) {
  // Compares with the space left instead of adding, because a huge count plus the present size
  // could wrap round to a small number.
  if (count > kMaxSize - std::min(collectionSize(), kMaxSize)) {
    VelkinLogger::LogWarning("Refused " + std::to_string(count) + " more slots for collection " +
                             collectionName + ": a collection holds at most " + std::to_string(kMaxSize));
    return false;
  }
  VelkinLogger::LogVerbose("Adding " + std::to_string(count) + " slots to collection " + collectionName);
  const uint32_t before = collectionSize();
  for (uint32_t i = 0; i < count; ++i) _items.push_back(MakeSlot(before + i));
  // The index must reach the new slots before AdoptSlots writes to them.
  slots_.Resize(collectionSize());
  AdoptSlots(before);
  MarkDirty();
  MakeSlotObjects(before);
  if (notify) NotifyResized(before, collectionSize());
  return true;
}

// Drops slots from the end: removing 3 of 12 takes 9, 10 and 11. A count above the size means all
// of them. `force` overrides the planner's refusal, and items still lying there leave without an
// OnRemovedItem event.
bool ItemCollectionBase::RemoveSlots(uint32_t count, bool force, bool notify) {
  if (count > collectionSize()) count = collectionSize();
  if (!CanRemoveSlots(count) && !force) return false;
  VelkinLogger::LogVerbose("Removing " + std::to_string(count) + " slots from collection " + collectionName);
  const uint32_t before = collectionSize();
  for (uint32_t i = before - count; i < before; ++i) {
    EmptySlot(i);
    // The window object showing a slot is a separate scene object and has to be removed before its
    // slot is gone.
    if (auto* slot = dynamic_cast<CollectionSlot*>(_items[i].get());
        slot != nullptr && slot->viewObject() != nullptr)
      engine::Remove(&slot->viewObject()->gameObject());
  }
  // Clears the owner while the slots still exist; the index and the log follow once the array has
  // its new size.
  ReleaseSlots(before - count);
  _items.resize(before - count);
  slots_.Resize(collectionSize());
  changes_.Everything();
  MarkDirty();
  if (notify) NotifyResized(before, collectionSize());
  return true;
}

// Empties the slots and starts the currencies afresh from the database's definitions, or with none
// when there is no item manager or database.
void ItemCollectionBase::Clear(bool fireEvents) {
  for (uint32_t i = 0; i < collectionSize(); ++i) {
    ItemPtr item = ItemAt(i);
    if (!item) continue;
    EmptySlot(i);
    if (fireEvents) NotifyItemRemoved(item, item->ID(), i, item->currentStackSize());
    RepaintSlot(i);
  }
  MarkDirty();
  std::vector<std::shared_ptr<CurrencyDefinition>> currencies;
  if (ItemManager* manager = ItemManager::instance(); manager != nullptr && manager->database) {
    currencies = manager->database->currencies;
  }
  currenciesGroup = std::make_unique<CurrencyDecoratorCollection>(currencies);
  if (fireEvents) {
    // The new group is not forwarded yet, so its start values are announced directly.
    for (auto& decorator : currenciesGroup->decorators) OnCurrencyChanged.Emit(0.0f, *decorator);
  }
  ForwardCurrencyEvents();
}

bool ItemCollectionBase::OverrideUseMethod(InventoryItemBase&) { return false; }

// ---- Notifications

void ItemCollectionBase::NotifyItemAdded(const Items& items, uint32_t amount, bool cameFromCollection) {
  // Marked before the event, so a listener that asks whether something fits gets a reloaded
  // planner, unless a rebuild lock is held. The other methods here that mark dirty keep this
  // order.
  MarkDirty();
  OnAddedItem.Emit(items, amount, cameFromCollection);
}

void ItemCollectionBase::NotifyItemAdded(const ItemPtr& item, uint32_t amount, bool cameFromCollection) {
  NotifyItemAdded(Items{item}, amount, cameFromCollection);
}

void ItemCollectionBase::NotifyItemRemoved(const ItemPtr& item, uint32_t itemID, uint32_t slot,
                                           uint32_t amount) {
  MarkDirty();
  OnRemovedItem.Emit(item, itemID, slot, amount);
}

void ItemCollectionBase::NotifyItemUsed(const ItemPtr& item, uint32_t itemID, uint32_t slot, uint32_t amount,
                                        bool repaint) {
  MarkDirty();
  // A used-up stack leaves its slot and is reported as removed, with amount 0, before OnUsedItem
  // is raised.
  if (const ItemPtr held = ItemAt(slot); held && held->currentStackSize() == 0) {
    EmptySlot(slot);
    NotifyItemRemoved(held, held->ID(), slot, 0);
  }
  OnUsedItem.Emit(item, itemID, slot, amount);
  // Catches an item that reached zero in another slot or during the event. One emptied above has
  // lost its collection link and is not handled twice.
  if (item && item->currentStackSize() == 0 && item->collection() == this) EmptySlot(item->index);
  if (repaint) RepaintSlot(slot);
}

void ItemCollectionBase::NotifyItemDropped(const ItemPtr& item, uint32_t itemID, uint32_t slot,
                                           engine::GameObject* droppedObject) {
  MarkDirty();
  // Dropping a reference raises only its own event; the slot and the item's link are left as they
  // are.
  if (_useReferences) {
    OnRemovedReference.Emit(item, slot);
    return;
  }
  OnDroppedItem.Emit(item, slot, droppedObject);
  // OnDroppedItem ran while the item was still in place, so a listener may have moved it; the slot
  // is emptied only if it still holds this item.
  if (item && ItemAt(item->index) == item) EmptySlot(item->index);
  NotifyItemRemoved(item, itemID, slot, item ? item->currentStackSize() : 0);
  if (item) {
    item->itemCollection.Reset();
    item->index = 0;
  }
}

void ItemCollectionBase::NotifyReferenceUsed(const ItemPtr& item, uint32_t itemID, uint32_t slot,
                                             uint32_t amount) {
  // Only raises the event; unlike the neighbouring Notify methods it does not mark the planner
  // dirty.
  OnUsedReference.Emit(item, itemID, slot, amount);
}

void ItemCollectionBase::NotifyUnstackedItem(ItemCollectionBase* from, uint32_t startSlot,
                                             ItemCollectionBase* to, uint32_t endSlot, uint32_t amount) {
  // Marks only this collection; UnstackSlot and MergeSlots mark the target themselves.
  MarkDirty();
  OnUnstackedItem.Emit(from, startSlot, to, endSlot, amount);
}

void ItemCollectionBase::NotifyMergedSlots(ItemCollectionBase* from, uint32_t fromSlot,
                                           ItemCollectionBase* to, uint32_t toSlot) {
  MarkDirty();
  OnMergedSlots.Emit(from, fromSlot, to, toSlot);
}

void ItemCollectionBase::NotifyResized(uint32_t before, uint32_t after) {
  MarkDirty();
  OnResized.Emit(before, after);
}

void ItemCollectionBase::NotifySorted() {
  MarkDirty();
  OnSorted.Emit();
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::ItemCollectionBase, "Velkin.Pallimor.ItemCollectionBase");
