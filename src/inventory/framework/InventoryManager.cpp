/*
 * Routes items, currencies and notices between game code and the player's collections, and answers
 * what the player holds, wears and can still take in. Collections register as loot, equip or bank
 * targets in run-wide lists, which the mostly static methods read through short-lived copies. Fit
 * questions load the loot list into one shared planner and try the change there, so the real
 * collections change only once the plan succeeds. Whatever alters the collections or the lists
 * makes the planner stale, so it has to be rebuilt before the next independent question.
 */
#include "inventory/framework/InventoryManager.h"

#include <algorithm>

#include "building/mechanism/MechanismUI.h"
#include "crafting/CraftingWindowLayout.h"
#include "crafting/CraftingWindowStandard.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/collections/ItemCollectionBaseAddCounter.h"
#include "inventory/currency/CollectionCurrencies.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/CurrencyInventoryItem.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/items/InventoryItemUtility.h"
#include "inventory/items/Translate.h"
#include "inventory/saving/InventoryLoadFlag.h"
#include "inventory/windows/ConfirmationDialog.h"
#include "inventory/windows/IntValDialog.h"
#include "inventory/windows/ItemContextMenu.h"
#include "inventory/windows/Notices.h"
#include "inventory/windows/UIWindow.h"
#include "locations/doors/CardAccessUI.h"
#include "platform/Services.h"
#include "quests/AttackDialog.h"
#include "quests/RadioUI.h"
#include "quests/RepairUI.h"
#include "quests/ReputationUI.h"
#include "quests/TraderUIC.h"
#include "startup/prefs/GP_PlayerPrefs.h"

namespace Velkin::Pallimor {

namespace {

// A registered collection, held by a reference that turns null when the collection is destroyed,
// so each reader must check it.
struct Entry {
  engine::Ref<ItemCollectionBase> collection;
  int32_t priority = 50;
};

// Run-wide registries and planner.
struct ManagerState {
  std::vector<Entry> lootTo;
  std::vector<Entry> equipTo;
  std::vector<Entry> banks;
  ItemCollectionBaseAddCounter counter;
};

// The state belongs to the platform and not to a manager component, so registrations outlast a
// scene change and the static methods work with no manager in the scene.
ManagerState& State() { return platform::Current().State<ManagerState>(); }

void Prune(std::vector<Entry>& list) {
  std::erase_if(list, [](const Entry& e) { return !e.collection; });
}

// The null check matters: a destroyed entry also yields null, so a null argument would otherwise
// count as registered.
bool Contains(const std::vector<Entry>& list, const ItemCollectionBase* collection) {
  return collection != nullptr && std::any_of(list.begin(), list.end(), [&](const Entry& e) {
           return e.collection.Get() == collection;
         });
}

bool RemoveAll(std::vector<Entry>& list, const ItemCollectionBase* collection) {
  const auto before = list.size();
  std::erase_if(list, [&](const Entry& e) { return e.collection.Get() == collection; });
  return list.size() != before;
}

// Copies the living entries, which lets a caller iterate while collections register or leave. The
// raw pointers are meant for immediate use and should not be stored.
std::vector<InventoryManager::Registered> Snapshot(const std::vector<Entry>& list) {
  std::vector<InventoryManager::Registered> out;
  for (const auto& e : list) {
    if (ItemCollectionBase* c = e.collection.Get()) out.push_back({c, e.priority});
  }
  return out;
}

// Like Snapshot, but without the priorities, for callers that need registration order only.
std::vector<ItemCollectionBase*> Live(const std::vector<Entry>& list) {
  std::vector<ItemCollectionBase*> out;
  for (const auto& e : list) {
    if (ItemCollectionBase* c = e.collection.Get()) out.push_back(c);
  }
  return out;
}

// The enum value doubles as the category's key in the database. Yields null when no database is
// loaded.
const CraftingCategory* Category(BlueprintCategory category) {
  const ItemDatabase* db = ItemManager::Database();
  return db == nullptr ? nullptr : db->Crafting(static_cast<int32_t>(category));
}

// Each step may be missing, for example before a player exists, so callers must handle null.
InventoryPlayer* CurrentInventoryPlayer() {
  General::PlayerManager* players = General::PlayerManager::instance();
  General::Player* player = players == nullptr ? nullptr : players->currentPlayer();
  return player == nullptr ? nullptr : player->inventoryPlayer();
}

}  // namespace

InventoryManager::InventoryManager() = default;
InventoryManager::~InventoryManager() = default;

// Being active is not enough when the box has a window component, since that window can be hidden
// while its object stays active. Without such a component, active counts as shown.
bool InventoryManager::BoxShown() const {
  engine::GameObject* object = box.Get();
  if (object == nullptr || !object->ActiveInHierarchy()) return false;
  const auto* window = object->GetComponent<General::UI::UIWindow>();
  return window == nullptr || window->isVisible();
}

// The strings are the names under which the fields are described to the engine, so renaming a
// member does not require changing its string, while changing a string breaks data that uses it.
void InventoryManager::Describe(engine::TypeDescription& t) {
  t.Field("box", &InventoryManager::box);
  t.Field("confirmationDialog", &InventoryManager::confirmationDialog);
  t.Field("contextMenu", &InventoryManager::contextMenu);
  t.Field("unstackDialog", &InventoryManager::unstackDialog);
  t.Field("playerDamageTaken", &InventoryManager::playerDamageTaken);
  t.Field("craftingLayout", &InventoryManager::craftingLayout);
  t.Field("craftingStandard", &InventoryManager::craftingStandard);
  t.Field("notice", &InventoryManager::notice);
  t.Field("mechanism", &InventoryManager::mechanism);
  t.Field("traderC", &InventoryManager::traderC);
  t.Field("attackDialog", &InventoryManager::attackDialog);
  t.Field("cardAccess", &InventoryManager::cardAccess);
  t.Field("reputationShop", &InventoryManager::reputationShop);
  t.Field("repair", &InventoryManager::repair);
  t.Field("radio", &InventoryManager::radio);
  t.Field("uiRoot", &InventoryManager::uiRoot);
}

ENGINE_REGISTER_AS(Velkin::Pallimor::InventoryManager, "Velkin.Pallimor.InventoryManager");

void InventoryManager::OnCreate() {
  Counter();  // the planner exists from the start
  // A child of the manager's own object, which collectionObjectsParent() hands out as the parent
  // transform.
  engine::GameObject* parent = engine::GameObject::Create("__COLLECTION_OBJECTS", &gameObject());
  collectionObjects_ = parent;
}

void InventoryManager::OnBegin() {
  if (engine::Engine* e = engine::Engine::Current()) {
    // The handler captures this, so the connection is kept in a member and released in OnRemove,
    // before the component is gone.
    sceneLoaded_ = e->Scenes().SceneLoaded.Connect([this](const engine::Scene&) { LevelLoaded(); });
  }
}

void InventoryManager::OnDeactivate() { FillInventoryFlag(); }
void InventoryManager::OnPause(bool) { FillInventoryFlag(); }
void InventoryManager::OnRemove() { sceneLoaded_ = {}; }

engine::Transform* InventoryManager::collectionObjectsParent() const {
  // Null before OnCreate has run or once the holder object is destroyed.
  engine::GameObject* parent = collectionObjects_.Get();
  return parent == nullptr ? nullptr : &parent->transform();
}

bool& InventoryManager::wasInventoryLoaded() { return WasInventoryLoaded(); }

ItemCollectionBaseAddCounter& InventoryManager::Counter() { return State().counter; }

// ---- Registration

void InventoryManager::AddInventoryCollection(ItemCollectionBase* collection, int32_t priority) {
  // Duplicates are not filtered here, unlike for equip collections. Register a collection once,
  // because a second entry would make the counting methods visit it twice.
  if (collection != nullptr) State().lootTo.push_back({collection, priority});
}
bool InventoryManager::RemoveInventoryCollection(ItemCollectionBase* collection) {
  return RemoveAll(State().lootTo, collection);
}
bool InventoryManager::IsInventoryCollection(const ItemCollectionBase* collection) {
  return Contains(State().lootTo, collection);
}
void InventoryManager::AddEquipCollection(ItemCollectionBase* collection, int32_t priority) {
  // A character window registers itself when it is made; a second call keeps the first entry.
  if (collection != nullptr && !IsEquipToCollection(collection))
    State().equipTo.push_back({collection, priority});
}
bool InventoryManager::RemoveEquipCollection(ItemCollectionBase* collection) {
  return RemoveAll(State().equipTo, collection);
}
bool InventoryManager::IsEquipToCollection(const ItemCollectionBase* collection) {
  return Contains(State().equipTo, collection);
}
void InventoryManager::AddBankCollection(ItemCollectionBase* collection) {
  // Banks carry no meaningful priority: they are read through Live, which drops the value.
  if (collection != nullptr) State().banks.push_back({collection, 0});
}
bool InventoryManager::RemoveBankCollection(ItemCollectionBase* collection) {
  return RemoveAll(State().banks, collection);
}
std::vector<InventoryManager::Registered> InventoryManager::GetLootToCollections() {
  return Snapshot(State().lootTo);
}
std::vector<InventoryManager::Registered> InventoryManager::GetEquipToCollections() {
  return Snapshot(State().equipTo);
}
std::vector<ItemCollectionBase*> InventoryManager::GetBankCollections() { return Live(State().banks); }

// Loot collections come first, then banks if asked for. Find and FindLike therefore prefer what
// the player carries over what is stored.
std::vector<ItemCollectionBase*> InventoryManager::Collections(bool checkBank) {
  std::vector<ItemCollectionBase*> out = Live(State().lootTo);
  if (checkBank) {
    for (ItemCollectionBase* bank : Live(State().banks)) out.push_back(bank);
  }
  return out;
}

// ---- Planner

void InventoryManager::RebuildCounter() { Counter().LoadFrom(GetLootToCollections()); }

ItemCollectionBase* InventoryManager::GetBestLootCollectionForItem(const InventoryItemBase& item,
                                                                   bool rebuild) {
  // Pass false for rebuild only when the planner already mirrors the collections. The answer is
  // null when the planner finds no place or the chosen collection has been destroyed.
  if (rebuild) RebuildCounter();
  auto* best = Counter().GetBestCollectionForItem(item);
  return best == nullptr ? nullptr : best->collectionRef.Get();
}

void InventoryManager::ShowFull(const InventoryItemBase& item, std::string_view fallback) {
  ShowNotice(&LangDatabase::collectionFull, {item.nameLocalize(), item.description(),
                                             TranslateOr("Inventory_Popup/IsFull_Inventories", fallback)});
}

// ---- Adding

bool InventoryManager::AddItem(const ItemPtr& item, Items* storedItems, bool) {
  // Currency items never take a slot: they are turned into a balance change and leave through the
  // branch below, so storedItems receives nothing for them.
  if (!item) return false;
  if (auto* currency = dynamic_cast<CurrencyInventoryItem*>(item.get())) {
    if (!currency->_currency) return false;
    return AddCurrency(*currency->_currency, currency->_amount);
  }
  // The collection is chosen for the first stack of the split: a stack above the maximum
  // goes in as several stacks, and those that fit stay when a later one does not.
  const std::vector<ItemPtr> stacks = InventoryItemUtility::EnforceMaxStackSize(item);
  if (stacks.empty()) return false;
  InventoryManager* self = instance();
  ItemCollectionBase* best = nullptr;
  // With no manager in the scene the same two steps run directly on the shared planner, so adding
  // still works.
  if (self != nullptr) {
    best = self->GetBestLootCollectionForItem(*stacks.front(), true);
  } else {
    RebuildCounter();
    auto* entry = Counter().GetBestCollectionForItem(*stacks.front());
    best = entry == nullptr ? nullptr : entry->collectionRef.Get();
  }
  // Nothing has been placed yet at this point, so the caller's item is still whole when the notice
  // appears.
  if (best == nullptr) {
    ShowFull(*item, "Inventories is full");
    return false;
  }
  for (const ItemPtr& stack : stacks) {
    if (!best->AddItem(stack, nullptr, ItemCollectionBase::kRepaint, ItemCollectionBase::kFireEvents))
      return false;
    // Recorded after each successful add, so after a false result the list still names the stacks
    // that did go in.
    if (storedItems != nullptr) storedItems->push_back(stack);
  }
  return true;
}

bool InventoryManager::AddItem(ItemName name) {
  const ItemDatabase* db = ItemManager::Database();
  const ItemPtr& entry = db == nullptr ? nullptr : db->Item(name);
  if (!entry) return false;
  // The clone keeps the database entry a template. Placing the entry itself would let changes to
  // the player's stack alter the definition.
  return AddItem(entry->Clone(), nullptr, false);
}

bool InventoryManager::AddItems(Items items, Items* storedItems, bool repaint) {
  // Larger layouts go first, so that small items do not break up the room a large one needs: sizes
  // 1, 4, 2 are tried as 4, 2, 1. Null items count as size 0 and end up last, and the stable sort
  // keeps the caller's order among equals.
  std::stable_sort(items.begin(), items.end(), [](const ItemPtr& a, const ItemPtr& b) {
    return (a ? a->layoutSize() : 0) > (b ? b->layoutSize() : 0);
  });
  // The whole batch is planned before the first item is placed, so a batch that does not fit
  // leaves the collections untouched.
  if (!CanAddItems(items, true)) return false;
  for (const ItemPtr& item : items) AddItem(item, storedItems, repaint);
  return true;
}

bool InventoryManager::AddItemAndRemove(const ItemPtr& item) {
  if (!item) return false;
  if (State().lootTo.empty())
    General::VelkinLogger::Log("Can't add item, no collectionso attached to this player");
  RebuildCounter();
  // Unlike AddItem, this chooses a collection for the item as it is, without splitting it into
  // stacks first.
  auto* entry = Counter().GetBestCollectionForItem(*item);
  ItemCollectionBase* best = entry == nullptr ? nullptr : entry->collectionRef.Get();
  if (best == nullptr) {
    ShowFull(*item, "Inventories");
    return false;
  }
  return best->AddItemAndRemove(item);
}

bool InventoryManager::CanRemoveItemsThenAdd(const Items& itemsToAdd,
                                             const std::vector<ItemAmountRow>& rowsToRemove) {
  // One rebuild serves both steps. The removal is tried on the planner and the add is then asked
  // of that same planner, so room freed by the removed rows counts. A rebuild in between would
  // discard the removal, and a swap in a full bag would be refused.
  RebuildCounter();
  if (!Counter().TryRemoveItems(rowsToRemove)) return false;
  return Counter().TryAdd(InventoryItemUtility::ItemsToRows(itemsToAdd)).empty();
}

bool InventoryManager::RemoveItemsThenAdd(const Items& itemsToAdd,
                                          const std::vector<ItemAmountRow>& rowsToRemove) {
  if (!CanRemoveItemsThenAdd(itemsToAdd, rowsToRemove)) return false;
  // Removal comes first because AddItems plans again from the real collections and must find the
  // freed slots. Banks are left out, matching the plan, which was loaded from loot collections
  // only. Rows without an item are skipped.
  for (const auto& row : rowsToRemove) {
    if (row.item) RemoveItem(row.item->ID(), row.amount, false);
  }
  AddItems(InventoryItemUtility::RowsToItems(InventoryItemUtility::ItemsToRows(itemsToAdd), true));
  return true;
}

// ---- Fit questions

bool InventoryManager::CanAddItem(const InventoryItemBase& item) {
  // The planner takes rows that share ownership of their item, while the caller passes a plain
  // reference, hence the clone. TryAdd returns what could not be placed, so an empty result means
  // the full stack fits.
  RebuildCounter();
  ItemPtr copy = item.Clone();
  return Counter().TryAdd(std::vector<ItemAmountRow>{{copy, item.currentStackSize()}}).empty();
}

bool InventoryManager::CanAddItem(const ItemAmountRow& row) {
  if (!row.item) return false;
  RebuildCounter();
  return Counter().TryAdd(std::vector<ItemAmountRow>{row}).empty();
}

bool InventoryManager::CanAddItems(const Items& items, bool rebuild) {
  // With rebuild false the question is asked of the planner as earlier calls left it, including
  // removals or adds tried there.
  if (rebuild) RebuildCounter();
  return Counter().TryAdd(items).empty();
}

bool InventoryManager::CanAddItems(const std::vector<ItemAmountRow>& rows) {
  RebuildCounter();
  return Counter().TryAdd(rows).empty();
}

bool InventoryManager::CanRemoveItems(const Items& items) {
  // Covers loot collections only, since those are what the planner is loaded with. Items in a bank
  // do not help.
  RebuildCounter();
  return Counter().TryRemoveItems(items);
}

bool InventoryManager::CanAddItemLight(const InventoryItemBase& item) const {
  // Through each collection's slot index: an empty slot, or a short stack among the item's.
  for (ItemCollectionBase* collection : Collections(false)) {
    // A quick estimate that leaves the planner alone. One empty slot is enough for a yes, whatever
    // the item's layout size or amount. Use CanAddItem when the answer must hold for the full
    // stack.
    if (collection->slotIndex().EmptyCount() > 0) return true;
    for (uint32_t slot : collection->slotIndex().SlotsOf(item.ID())) {
      const ItemPtr& held = collection->items()[slot]->item();
      // A held stack of 7 with a maximum of 10 answers yes, even if the new item brings more than
      // 3.
      if (held && held->currentStackSize() < held->maxStackSize()) return true;
    }
  }
  return false;
}

// ---- Counting, finding, taking

uint32_t InventoryManager::GetItemCount(uint32_t itemID, bool checkBank) {
  const ItemDatabase* db = ItemManager::Database();
  const ItemPtr& entry = db == nullptr ? nullptr : db->Item(itemID);
  // An ID the database does not know counts as 0, as does a missing database, without visiting any
  // collection.
  if (!entry) return 0;
  uint32_t total = 0;
  for (ItemCollectionBase* c : Collections(checkBank)) total += c->GetItemCount(entry->ID());
  return total;
}

uint32_t InventoryManager::GetItemCount(ItemName name, bool checkBank) {
  // The enum value of an item name is its numeric ID, so a cast is all the lookup needs.
  return GetItemCount(static_cast<uint32_t>(name), checkBank);
}

uint32_t InventoryManager::GetItemCountLike(const InventoryItemBase& item, bool checkBank) {
  uint32_t total = 0;
  for (ItemCollectionBase* c : Collections(checkBank)) total += c->GetItemCountLike(item);
  return total;
}

InventoryManager::ItemPtr InventoryManager::FindItemInventory(uint32_t itemID) {
  // Returns the first match in registration order, then slot order. This is the held instance and
  // not a copy, so changes to it affect the player's stack.
  for (ItemCollectionBase* c : Collections(false)) {
    for (const auto& slot : c->items()) {
      if (slot && slot->item() && slot->item()->ID() == itemID) return slot->item();
    }
  }
  return nullptr;
}

InventoryManager::Items InventoryManager::GetItemInventory() {
  Items out;
  for (ItemCollectionBase* c : Collections(false)) {
    for (const auto& slot : c->items()) {
      const ItemPtr& held = slot ? slot->item() : nullptr;
      if (!held) continue;
      // Keeps one representative per item ID, the first one met. Three stacks of the same item
      // give one entry, so this answers which kinds are held and not how many.
      const bool seen =
          std::any_of(out.begin(), out.end(), [&](const ItemPtr& i) { return i->ID() == held->ID(); });
      if (!seen) out.push_back(held);
    }
  }
  return out;
}

InventoryManager::Items InventoryManager::GetAllItemsInventory() {
  Items out;
  for (ItemCollectionBase* c : Collections(false)) {
    for (const auto& slot : c->items()) {
      const ItemPtr& held = slot ? slot->item() : nullptr;
      // An item that covers several slots is one stack.
      if (held && std::find(out.begin(), out.end(), held) == out.end()) out.push_back(held);
    }
  }
  return out;
}

InventoryManager::ItemPtr InventoryManager::Find(uint32_t itemID, bool checkBank) {
  // Stops at the first collection that has the item, so later ones are not asked.
  for (ItemCollectionBase* c : Collections(checkBank)) {
    if (ItemPtr found = c->Find(itemID)) return found;
  }
  return nullptr;
}

InventoryManager::Items InventoryManager::FindAll(uint32_t itemID, bool checkBank) {
  Items out;
  for (ItemCollectionBase* c : Collections(checkBank)) {
    // The inner list is a temporary, so its pointers can be moved out instead of copied.
    for (ItemPtr& found : c->FindAll(itemID)) out.push_back(std::move(found));
  }
  return out;
}

InventoryManager::ItemPtr InventoryManager::FindLike(const InventoryItemBase& item, bool checkBank) {
  for (ItemCollectionBase* c : Collections(checkBank)) {
    if (ItemPtr found = c->FindLike(item)) return found;
  }
  return nullptr;
}

InventoryManager::Items InventoryManager::FindAllLike(const InventoryItemBase& item, bool checkBank) {
  Items out;
  for (ItemCollectionBase* c : Collections(checkBank)) {
    for (ItemPtr& found : c->FindAllLike(item)) out.push_back(std::move(found));
  }
  return out;
}

uint32_t InventoryManager::RemoveItem(uint32_t itemID, uint32_t amount, bool checkBank) {
  uint32_t left = amount;
  std::vector<ItemCollectionBase*> order;
  // Banks are drained before the carried collections, the reverse of the order in which Find
  // searches.
  if (checkBank) order = GetBankCollections();
  for (ItemCollectionBase* c : Collections(false)) order.push_back(c);
  for (ItemCollectionBase* c : order) {
    if (left == 0) break;
    // The min keeps the unsigned remainder from wrapping if a collection reports more than was
    // asked. For amount 10 with 4 in the bank and 20 carried, left goes 10, 6, 0 and the result is
    // 10.
    left -= std::min(left, c->RemoveItem(itemID, left));
  }
  // The amount really removed, which is less than asked when the player holds too few. What was
  // taken is not put back, so callers that need all or nothing must check first.
  return amount - left;
}

uint32_t InventoryManager::RemoveItem(ItemName name, uint32_t amount) {
  const ItemDatabase* db = ItemManager::Database();
  const ItemPtr& entry = db == nullptr ? nullptr : db->Item(name);
  // Unlike the overload by ID, this needs the item in the database and never touches a bank.
  if (!entry) return 0;
  return RemoveItem(entry->ID(), amount, false);
}

// ---- Blueprints

InventoryManager::Blueprints InventoryManager::GetBlueprints(BlueprintCategory category) {
  Blueprints out;
  if (const CraftingCategory* c = Category(category)) {
    for (const auto& b : c->blueprints) {
      // Only learned blueprints pass here, whereas the building, furniture and mechanism lists
      // below include unlearned ones.
      if (b && b->playerLearnedBlueprint) out.push_back(b);
    }
  }
  return out;
}

namespace {
// Every non-null blueprint of a category, learned or not. Callers may therefore dereference the
// results without checking, and a missing category gives an empty list.
InventoryManager::Blueprints All(BlueprintCategory category) {
  const CraftingCategory* c = Category(category);
  InventoryManager::Blueprints out;
  if (c == nullptr) return out;
  for (const auto& b : c->blueprints) {
    if (b) out.push_back(b);
  }
  return out;
}
}  // namespace

InventoryManager::Blueprints InventoryManager::GetBuildingBlueprints() {
  return All(BlueprintCategory::Building);
}

InventoryManager::Blueprints InventoryManager::GetBuildingBlueprints(int32_t level) {
  Blueprints out = All(BlueprintCategory::Building);
  // Filtering works on the list's own copy, so the database category keeps its blueprints.
  std::erase_if(out, [&](const auto& b) { return b->level != level; });
  return out;
}

InventoryManager::Blueprints InventoryManager::GetFurnitureBlueprints() {
  return All(BlueprintCategory::Furniture);
}
InventoryManager::Blueprints InventoryManager::GetMechanismBlueprints() {
  return All(BlueprintCategory::Mechanism);
}

std::shared_ptr<CraftingBlueprint> InventoryManager::GetBuildingBlueprint(std::string_view name) {
  // The order decides between equal names: a building wins over a furniture piece, and that over a
  // mechanism.
  for (BlueprintCategory c :
       {BlueprintCategory::Building, BlueprintCategory::Furniture, BlueprintCategory::Mechanism}) {
    for (const auto& b : All(c)) {
      if (b->name() == name) return b;
    }
  }
  return nullptr;
}

// ---- Equipment in use

namespace {
const char* PlaceName(EquipmentName place) {
  switch (place) {
    case EquipmentName::Head: return "Head";
    case EquipmentName::Body: return "Body";
    case EquipmentName::Legs: return "Legs";
    case EquipmentName::Boots: return "Boots";
    case EquipmentName::Weapon: return "Weapon";
    case EquipmentName::Bag: return "Bag";
    case EquipmentName::Skillbar: return "Skillbar";
  }
  // Reached only by a value outside the enum. The switch has no default, which lets the compiler
  // warn when a new place is added without a name.
  return "";
}
}  // namespace

InventoryManager::ItemPtr InventoryManager::GetCurrentEquippableItem(EquipmentName place) {
  return GetCurrentEquippableItem(PlaceName(place));
}

InventoryManager::ItemPtr InventoryManager::GetCurrentEquippableItem(std::string_view equipmentTypeName) {
  // The skillbar is a collection of its own and not a slot of the character window, so it is
  // answered separately.
  if (equipmentTypeName == "Skillbar") return GetCurrentSkillbarItem();
  InventoryPlayer* player = CurrentInventoryPlayer();
  CharacterUI* character = player == nullptr ? nullptr : player->_characterUI.Get();
  if (character == nullptr) return nullptr;
  for (const EquippableSlot& slot : character->equippableSlots()) {
    // Several slots may accept the same type. An empty one does not end the search: if the first
    // of two weapon slots is empty, the item in the second is returned.
    if (!slot.activeAndEnabled || !slot.Accepts(equipmentTypeName)) continue;
    ICollectionItem* held = (*character)[slot.index];
    if (held != nullptr && held->item()) return held->item();
  }
  return nullptr;
}

InventoryManager::ItemPtr InventoryManager::GetCurrentSkillbarItem() {
  InventoryPlayer* player = CurrentInventoryPlayer();
  ItemCollectionBase* skillbar = player == nullptr ? nullptr : player->_skillbarCollection.Get();
  // The size check must come before the access to slot 0 below. Only that first slot counts as the
  // current skillbar item.
  if (skillbar == nullptr || skillbar->collectionSize() == 0) return nullptr;
  return (*skillbar)[0]->item();
}

void InventoryManager::SetCurrentEquippableItem(const ItemPtr& item) {
  // The item must be carried: some stack with its ID has to be in a loot collection, and a bank
  // does not count. The check goes by ID, but Use() is then called on the instance passed in.
  if (!item || !FindItemInventory(item->ID())) return;
  item->Use();
}

void InventoryManager::SetCurrentSkillbarItem(const ItemPtr& item) {
  if (!item || !FindItemInventory(item->ID())) return;
  InventoryPlayer* player = CurrentInventoryPlayer();
  ItemCollectionBase* skillbar = player == nullptr ? nullptr : player->_skillbarCollection.Get();
  // Moves the item in place of using it. With no player or no skillbar the call does nothing.
  if (skillbar != nullptr) skillbar->AddItemAndRemove(item);
}

// ---- Flag and scene upkeep

void InventoryManager::FillInventoryFlag() {
  if (!platform::Installed()) return;  // the program is shutting down
  // Must follow the platform check, because the collection lists are reached through the current
  // platform.
  WasInventoryLoaded() = false;
  for (ItemCollectionBase* c : Collections(false)) {
    // One empty slot in one collection is enough to store 0. The flag becomes 1 only after the
    // loop finds none, which is also the outcome when no loot collection is registered.
    if (c->slotIndex().EmptyCount() > 0) {
      GP_PlayerPrefs::SetInt("IsInventoryFull", 0);
      return;
    }
  }
  GP_PlayerPrefs::SetInt("IsInventoryFull", 1);
}

void InventoryManager::LevelLoaded() {
  // The lists outlive the scene, so entries whose collections were destroyed with the old one are
  // dropped here. The planner is rebuilt after the pruning so that it starts from the collections
  // still alive.
  ManagerState& s = State();
  Prune(s.lootTo);
  Prune(s.equipTo);
  Prune(s.banks);
  RebuildCounter();
  if (const ItemDatabase* db = ItemManager::Database()) {
    // Categories sit in the shared database and would otherwise carry their last usage time into
    // the new scene.
    for (const auto& category : db->categories) {
      if (category) category->_lastUsageTime = 0;
    }
  }
}

// ---- IInventoryAccess

bool InventoryManager::AddCurrency(const std::shared_ptr<CurrencyDefinition>& currency, float amount) {
  // Adapts the interface's shared pointer to the overload that takes a reference. A null currency
  // is refused before it can be dereferenced.
  return currency && AddCurrency(*currency, amount);
}

// Only raises the signal, so a notice shows up only if something is connected to it.
void InventoryManager::AddNotice(const InventoryNoticeMessage& notice) { OnNotice.Emit(notice); }

}  // namespace Velkin::Pallimor
