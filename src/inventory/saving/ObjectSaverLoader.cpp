/*
 * Saves and restores the contents of collections, item containers and crafting stations as texts
 * of entries joined by ";" in the player preferences. A collection is loaded by Load when the
 * object begins. A placed box or station goes through SetUniqueName, which finds its parts and
 * gives it a lasting name, and LoadBuiltObject, which reads the texts stored under a given name.
 * Save writes whichever of the three parts are present. GetSaved and CutItemFromSaved work on the
 * stored texts alone, so the keys they build must match those Save writes.
 */
#include "inventory/saving/ObjectSaverLoader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "crafting/InventoryWindow.h"
#include "crafting/MechanismTrigger.h"
#include "crafting/QuestTriggerC.h"
#include "crafting/TraderTriggerC.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/IInventoryItemContainer.h"
#include "inventory/database/ItemManager.h"
#include "inventory/items/EquippableInventoryItem.h"
#include "inventory/saving/CharacterObjectSaverLoader.h"
#include "inventory/saving/InventoryLoadFlag.h"
#include "inventory/saving/JsonSaverKeys.h"
#include "inventory/saving/SavedItemEntry.h"
#include "inventory/saving/StoredLimits.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"

namespace Tessaro::Inventory {

using Velkin::Pallimor::CharacterUI;
using Velkin::Pallimor::EquippableInventoryItem;
using Velkin::Pallimor::IInventoryItemContainer;
using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemDatabase;
using Velkin::Pallimor::ItemManager;

namespace {

void Skip(const std::string& key, std::string_view entry, const std::string& why) {
  platform::Current().Log().Warning("Skipped saved entry \"" + std::string(entry) + "\" of " + key + ": " +
                                    why);
}

std::string Blanks(std::string_view name) { return Velkin::Pallimor::BlanksAsUnderscores(name); }

// Null when there is no manager or it has no database; the callers then treat every ID as unknown
// and skip the entry.
const ItemDatabase* Database() {
  ItemManager* manager = ItemManager::instance();
  return manager == nullptr ? nullptr : manager->database.get();
}

// A stored entry made into a fresh copy of its database item: stack = amount (0 read as 1, more
// than the item stacks cut to its stack size), wear = durability. Null, with a log line, for an id outside
// the database.
std::shared_ptr<InventoryItemBase> MakeItem(const SavedItemEntry& entry, const std::string& key,
                                            std::string_view text) {
  const ItemDatabase* db = Database();
  // The conditional yields a temporary, and binding it to a const reference keeps it alive to the
  // end of the function.
  const auto& source = db == nullptr ? nullptr : db->Item(static_cast<uint32_t>(entry.ID));
  if (!source) {
    Skip(key, text, "no item with ID " + std::to_string(entry.ID));
    return nullptr;
  }
  auto copy = source->Clone();
  copy->currentStackSize(Velkin::Pallimor::StoredStack(*copy, entry.amount == 0 ? 1 : entry.amount, key));
  copy->durability(entry.durability);
  return copy;
}

// The first entries of a value, as many as a collection may have places (one line tells of the
// rest).
std::vector<std::string_view> Pieces(const std::string& key, std::string_view value) {
  return SavedItemEntry::Split(value, Velkin::Pallimor::StoredPlaces(SavedItemEntry::Count(value), key));
}

// The readable, non-empty entries among those pieces, with their texts.
std::vector<std::pair<SavedItemEntry, std::string_view>> ReadEntries(const std::string& key,
                                                                     std::string_view value) {
  // The texts are views and not copies, so the string passed as value must outlive the result.
  // Empty entries are dropped here, which loses their position; a caller that places items by
  // position has to use Pieces instead.
  std::vector<std::pair<SavedItemEntry, std::string_view>> out;
  for (std::string_view text : Pieces(key, value)) {
    std::string why;
    auto entry = SavedItemEntry::Parse(text, &why);
    if (!entry) {
      Skip(key, text, why);
      continue;
    }
    if (!entry->IsEmpty()) out.emplace_back(*entry, text);
  }
  return out;
}

// With filledOnly the empty slots vanish, so position in the text no longer tells the slot and
// only the index inside the entry does. For three slots with the middle one empty, the full form
// has three entries and the filled form two, with indexes 0 and 2. LoadCollection counts entries
// to size the collection and needs the full form; LoadCollectionCrafting goes by index and can
// take the short one.
std::string SlotEntries(const ItemCollectionBase& collection, bool filledOnly) {
  std::string text;
  bool first = true;
  for (const auto& slot : collection.items()) {
    const auto& item = slot ? slot->item() : nullptr;
    if (!item && filledOnly) continue;
    if (!first) text += ';';
    first = false;
    if (item) {
      text += SavedItemEntry{static_cast<int32_t>(item->ID()), static_cast<int32_t>(slot->index()),
                             item->currentStackSize(), item->durability()}
                  .ToString();
    } else {
      text += SavedItemEntry::kEmptyEntry;
    }
  }
  return text;
}

void Write(const std::string& key, const std::string& text) {
  GP_PlayerPrefs::SetString(key, text);
  platform::DevLog("Saved " + key + "  :  " + text);
}

// Whether the last blank-separated part is a whole 64-bit number.
bool EndsInNumber(const std::string& name) {
  // A name without a blank is tested as a whole. "Box 500042" passes; "Box", "Box 12a" and "Box "
  // do not, the last because nothing follows the blank.
  const size_t blank = name.rfind(' ');
  const std::string_view last =
      blank == std::string::npos ? std::string_view(name) : std::string_view(name).substr(blank + 1);
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(last.data(), last.data() + last.size(), value);
  return !last.empty() && ec == std::errc() && ptr == last.data() + last.size();
}

// Seconds of the game clock followed directly by a draw from 0 to 999. Since the two are joined
// without a separator, different draws can give the same text as an existing name; draw again
// while `taken` says the resulting name is in use.
template <class Taken>
std::string Named(const std::string& current, const std::string& emptyPrefix, Taken taken) {
  // With 5000 seconds and a draw of 42, an empty name with prefix "Box " becomes "Box 500042" and
  // "Chest" becomes "Chest 500042". Seconds 500 with draw 12 and seconds 5001 with draw 2 both
  // give "50012", which is the clash that taken catches. The number comes after a blank, where
  // EndsInNumber looks for it, so a name once given is kept by later calls.
  const std::string seconds = std::to_string(GameManager::CurrentDate());
  std::string candidate;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::string suffix = seconds + std::to_string(platform::Current().Random().Range(0, 1000));
    candidate = current.empty() ? emptyPrefix + suffix : current + " " + suffix;
    if (!taken(candidate)) break;
  }
  return candidate;
}

}  // namespace

void ObjectSaverLoader::Describe(engine::TypeDescription& t) {
  t.Method("Load", &ObjectSaverLoader::Load);
  t.Method("Save", &ObjectSaverLoader::Save);
  t.Method("SetUniqueName", &ObjectSaverLoader::SetUniqueName);
}

ENGINE_REGISTER_AS(Tessaro::Inventory::ObjectSaverLoader, "Tessaro.Inventory.ObjectSaverLoader");
ENGINE_REGISTER_AS(Tessaro::Inventory::CharacterObjectSaverLoader,
                   "Tessaro.Inventory.CharacterObjectSaverLoader");

void ObjectSaverLoader::OnBegin() { Load(); }

// Only entering the pause saves; resuming does not. An application can be ended while paused
// without a quit call, so OnQuit alone would not cover that case.
void ObjectSaverLoader::OnPause(bool paused) {
  if (paused) Save();
}

void ObjectSaverLoader::OnQuit() { Save(); }

// LookUpParts stores the part as a component, so the interface is reached by a cast on each call.
// Null when no container was found.
IInventoryItemContainer* ObjectSaverLoader::container() const {
  return dynamic_cast<IInventoryItemContainer*>(container_.Get());
}

std::string ObjectSaverLoader::GetNameItemsCollection(std::string_view uName) { return Blanks(uName); }

// Empty when there is no station, no grid or no name on the grid, which Save takes as nothing to
// write. A grid named "Crafting 500042 ItemsCollection" is stored under
// "Crafting_500042_ItemsCollection", the same key SavedKeys builds from the station's name.
std::string ObjectSaverLoader::saveNameItemsCollection() const {
  auto* station = craftingLayout.Get();
  auto* grid = station == nullptr ? nullptr : station->craftingItemsCollection.Get();
  return grid == nullptr ? std::string() : Blanks(grid->collectionName);
}

std::string ObjectSaverLoader::saveNameRewardItemsCollection() const {
  auto* station = craftingLayout.Get();
  auto* grid = station == nullptr ? nullptr : station->craftingRewardItemsCollection.Get();
  return grid == nullptr ? std::string() : Blanks(grid->collectionName);
}

// Blanks stay as they are here, unlike in the grid keys: "Crafting 500042" gives "Crafting
// 500042_Dat". Changing the form would cut off progress already stored.
std::string ObjectSaverLoader::saveNameCraftingDat() const {
  auto* station = craftingLayout.Get();
  return station == nullptr ? std::string() : station->uniqueName + "_Dat";
}

void ObjectSaverLoader::SaveCraftingProgress(std::int32_t dat) {
  const std::string key = saveNameCraftingDat();
  if (!key.empty()) GP_PlayerPrefs::SetInt(key, dat);
}

// Gives 0 both without a station and when nothing has been stored, so callers cannot tell these
// from a stored 0.
std::int32_t ObjectSaverLoader::LoadCraftingProgress() const {
  const std::string key = saveNameCraftingDat();
  return key.empty() ? 0 : GP_PlayerPrefs::GetInt(key, 0);
}

// ---- Saving

void ObjectSaverLoader::Save() {
  const std::string key = saveName();
  if (ItemCollectionBase* c = collection.Get(); c != nullptr && !key.empty()) {
    const std::string& name = c->collectionName;
    // While the stored "Die" flag is set, these three collections keep the text last written. The
    // return leaves Save altogether, so the container and station parts below are not reached
    // either.
    if ((name == "Inventory" || name == "Character" || name == "Skillbar") && PlayerPrefsX::GetBool("Die"))
      return;
    Write(key, SlotEntries(*c, false));
  }
  if (IInventoryItemContainer* box = container(); box != nullptr && !key.empty()) {
    std::string text;
    const auto& places = box->items();
    // Every place gets an entry, filled or not, because LoadContainer goes by position and takes
    // the number of places from the number of entries.
    for (size_t i = 0; i < places.size(); ++i) {
      if (i > 0) text += ';';
      const auto& item = places[i];
      text += item ? SavedItemEntry{static_cast<int32_t>(item->ID()), static_cast<int32_t>(i),
                                    item->currentStackSize(), item->durability()}
                         .ToString()
                   : std::string(SavedItemEntry::kEmptyEntry);
    }
    Write(key, text);
  }
  if (auto* station = craftingLayout.Get()) {
    // A grid not yet named by SetUniqueName has no key of its own to write under.
    auto* grid = station->craftingItemsCollection.Get();
    if (grid != nullptr && !saveNameItemsCollection().empty())
      Write(saveNameItemsCollection(), SlotEntries(*grid, true));
    auto* reward = station->craftingRewardItemsCollection.Get();
    if (reward != nullptr && !saveNameRewardItemsCollection().empty()) {
      Write(saveNameRewardItemsCollection(), SlotEntries(*reward, true));
    }
  }
}

// ---- Loading

void ObjectSaverLoader::Load() {
  collection = gameObject().GetComponent<ItemCollectionBase>();
  if (ItemCollectionBase* c = collection.Get()) {
    // Has to come before saveName() is asked for, since the key follows from the collection's
    // current name. Containers and station grids are not read in Load; LoadBuiltObject does that.
    _saveName = "Collection_" + c->collectionName;
    if (!saveName().empty()) LoadCollection();
  }
  // Raised after LoadCollection has returned, and also when no text was stored, so a player with
  // nothing saved yet still counts as loaded. The InventoryWindow check keeps other objects with a
  // collection of that name from raising it.
  if (saveName() == "Collection_Inventory" && gameObject().GetComponent<InventoryWindow>() != nullptr) {
    Velkin::Pallimor::WasInventoryLoaded() = true;
  }
}

void ObjectSaverLoader::LoadCollection() {
  ItemCollectionBase* c = collection.Get();
  const std::string key = saveName();
  const std::string text = GP_PlayerPrefs::GetString(key, "");
  // With nothing stored the collection keeps its present size and items; the check must stay ahead
  // of the resize.
  if (text.empty() || c == nullptr) return;
  // Save writes one entry for each slot, so the count gives back the saved size: 30 entries make
  // 30 slots, empty ones included. The cap bounds what a damaged or overlong text can ask for.
  c->Resize(
      static_cast<uint32_t>(std::min<size_t>(SavedItemEntry::Count(text), ItemCollectionBase::kMaxSize)),
      false);
  // Items go to the collection found under this name, with the object's own as the fallback. The
  // resize above and the equipment pass below work on the object's own collection.
  ItemCollectionBase* target = ItemCollectionBase::FindByName(c->collectionName);
  if (target == nullptr) target = c;
  for (const auto& [entry, entryText] : ReadEntries(key, text)) {
    auto item = MakeItem(entry, key, entryText);
    if (!item) continue;
    // A collection may be closed to new items, which would refuse its own saved ones. It is opened
    // for this one call and put back at once, whether or not the item was added.
    const bool could = target->canPutItemsInCollection;
    target->canPutItemsInCollection = true;
    const bool added =
        target->AddItem(item, nullptr, ItemCollectionBase::kRepaint, ItemCollectionBase::kFireEvents);
    target->canPutItemsInCollection = could;
    if (!added) Skip(key, entryText, "the collection has no room for it");
  }
  // Equipment needs its link to the character collection restored, as MakeItem sets only stack and
  // wear. Items in other collections get null, so none is left marked as worn.
  const bool isCharacter = dynamic_cast<CharacterUI*>(c) != nullptr;
  for (const auto& slot : c->items()) {
    if (auto* worn = slot ? dynamic_cast<EquippableInventoryItem*>(slot->item().get()) : nullptr) {
      worn->equippedToCollection = isCharacter ? c : nullptr;
    }
  }
  platform::DevLog("Loaded " + key + "  :  " + text);
}

void ObjectSaverLoader::LoadContainer() {
  IInventoryItemContainer* box = container();
  const std::string key = saveName();
  const std::string text = GP_PlayerPrefs::GetString(key, "");
  if (box == nullptr || text.empty()) return;
  // Pieces is used and not ReadEntries, because position decides the place here. Of three entries
  // with an unreadable second one, the first and third land in places 0 and 2 and place 1 stays
  // null; an ID outside the database also leaves its place null.
  const auto pieces = Pieces(key, text);
  IInventoryItemContainer::Items places(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::string why;
    auto entry = SavedItemEntry::Parse(pieces[i], &why);
    if (!entry) {
      Skip(key, pieces[i], why);
      continue;
    }
    if (!entry->IsEmpty()) places[i] = MakeItem(*entry, key, pieces[i]);
  }
  box->items(std::move(places));
}

void ObjectSaverLoader::LoadCollectionCrafting(const std::string& saveNameCollection,
                                               ItemCollectionBase* grid, bool resize) {
  if (grid == nullptr) return;
  const std::string text = GP_PlayerPrefs::GetString(saveNameCollection, "");
  if (text.empty()) return;
  // A MechanismTrigger station has a grid of 12, the others one of 9. LoadBuiltObject asks for
  // this on the items grid only; the reward grid keeps its own size.
  if (resize) grid->Resize(dynamic_cast<MechanismTrigger*>(craftingLayout.Get()) != nullptr ? 12 : 9, false);
  for (const auto& [entry, entryText] : ReadEntries(saveNameCollection, text)) {
    // The index comes from stored text and is used directly as a slot, so it is checked against
    // the size after the resize. In a grid of 9, indexes 0 to 8 pass and 9 is logged and skipped.
    if (entry.index < 0 || static_cast<uint32_t>(entry.index) >= grid->collectionSize()) {
      Skip(saveNameCollection, entryText,
           "slot " + std::to_string(entry.index) + " is past the grid's " +
               std::to_string(grid->collectionSize()));
      continue;
    }
    auto item = MakeItem(entry, saveNameCollection, entryText);
    if (!item) continue;
    item->index = static_cast<uint32_t>(entry.index);
    const bool could = grid->canPutItemsInCollection;
    grid->canPutItemsInCollection = true;
    grid->SetItem(static_cast<uint32_t>(entry.index), item);
    grid->canPutItemsInCollection = could;
  }
}

// ---- Placed boxes and stations

void ObjectSaverLoader::LookUpParts() {
  // Cleared first so that a repeated call does not keep a container that is no longer on the
  // object. The first match wins.
  container_ = nullptr;
  for (auto* component : gameObject().GetComponents<engine::Component>()) {
    if (dynamic_cast<IInventoryItemContainer*>(component) != nullptr) {
      container_ = component;
      break;
    }
  }
  craftingLayout = gameObject().GetComponent<Velkin::Pallimor::CraftingLayoutTrigger>();
}

// Names a box or station once and derives the storage names from that. A name already ending in a
// number is kept, so calling this again does not detach the object from its stored contents.
// Without a GameManager nothing is named, as Named takes its number from the game clock; the parts
// are still looked up.
void ObjectSaverLoader::SetUniqueName() {
  LookUpParts();
  const bool hasGame = GameManager::Instance() != nullptr;
  if (IInventoryItemContainer* b = box(); b != nullptr && hasGame) {
    const std::string current = b->uniqueName();
    if (current.empty() || !EndsInNumber(current)) {
      b->uniqueName(Named(current, "Box ", [](const std::string& name) {
        return GP_PlayerPrefs::HasKey("Container_" + Blanks(name));
      }));
    }
    _saveName = "Container_" + b->uniqueName();
  }
  auto* station = craftingLayout.Get();
  // Trader and quest stations leave here, so their own name and the names of their grids stay
  // untouched.
  if (station == nullptr || !hasGame || dynamic_cast<TraderTriggerC*>(station) != nullptr ||
      dynamic_cast<QuestTriggerC*>(station) != nullptr) {
    return;
  }
  if (station->uniqueName.empty() || !EndsInNumber(station->uniqueName)) {
    station->uniqueName = Named(station->uniqueName, "Crafting ", [](const std::string& name) {
      // Either key in use makes the name taken, since a station may have stored only one of its
      // two grids.
      return GP_PlayerPrefs::HasKey(Blanks(name + " ItemsCollection")) ||
             GP_PlayerPrefs::HasKey(Blanks(name + " RewardItemsCollection"));
    });
    // Sent only when the name has changed, and before the grids below are renamed, so a handler
    // running at once sees the new station name with the old grid names.
    platform::Current().Events().TriggerEvent("ChangeNameCraftingLayout");
  }
  // Done even when the station kept its name: Save takes its keys from these collection names.
  if (auto* grid = station->craftingItemsCollection.Get())
    grid->collectionName = station->uniqueName + " ItemsCollection";
  if (auto* grid = station->craftingRewardItemsCollection.Get()) {
    grid->collectionName = station->uniqueName + " RewardItemsCollection";
  }
}

void ObjectSaverLoader::LoadBuiltObject(const std::string& uniqueName) {
  // Must run first. It finds the container and station used below, and it also sets _saveName from
  // the box's own name, which the next line replaces with the requested one.
  SetUniqueName();
  _saveName = "Container_" + uniqueName;
  if (container() != nullptr && !saveName().empty()) LoadContainer();
  if (auto* station = craftingLayout.Get()) {
    LoadCollectionCrafting(GetNameItemsCollection(uniqueName + " ItemsCollection"),
                           station->craftingItemsCollection.Get(), true);
    LoadCollectionCrafting(GetNameItemsCollection(uniqueName + " RewardItemsCollection"),
                           station->craftingRewardItemsCollection.Get(), false);
  }
}

// ---- Saved contents read by the raid

namespace {
// A box has one key and a station two, items before rewards, and that order decides where
// CutItemFromSaved looks first.
std::vector<std::string> SavedKeys(const std::string& uniqueName, bool box) {
  if (box) return {"Container_" + Blanks(uniqueName)};
  return {Blanks(uniqueName) + "_ItemsCollection", Blanks(uniqueName) + "_RewardItemsCollection"};
}
}  // namespace

std::vector<ItemsLooting> ObjectSaverLoader::GetSaved(const std::string& uniqueName, bool box) {
  std::vector<ItemsLooting> out;
  const ItemDatabase* db = Database();
  for (const std::string& key : SavedKeys(uniqueName, box)) {
    const std::string text = GP_PlayerPrefs::GetString(key, "");
    for (const auto& [entry, entryText] : ReadEntries(key, text)) {
      const auto& source = db == nullptr ? nullptr : db->Item(static_cast<uint32_t>(entry.ID));
      if (!source) {
        Skip(key, entryText, "no item with ID " + std::to_string(entry.ID));
        continue;
      }
      ItemsLooting record;
      record.ID = entry.ID;
      record.name = source->name();
      // The amount is passed on as stored, without the reading of 0 as 1 and the cut to the stack
      // size that MakeItem applies.
      record.amount = entry.amount;
      record.durability = entry.durability;
      record.coins = source->Coins();
      record.isBox = box;
      out.push_back(std::move(record));
    }
  }
  return out;
}

// Removes one entry with its whole amount, the first that matches, and answers whether one was
// found. With the item in both station texts, only the items text changes. The kept entries are
// written with their own index, so grid items return to their slots; empty and unreadable entries
// are not written back.
bool ObjectSaverLoader::CutItemFromSaved(const std::string& uniqueName, std::int32_t itemID, bool box) {
  for (const std::string& key : SavedKeys(uniqueName, box)) {
    const std::string text = GP_PlayerPrefs::GetString(key, "");
    if (text.empty()) continue;
    std::string rebuilt;
    bool cut = false;
    for (const auto& [entry, entryText] : ReadEntries(key, text)) {
      if (!cut && entry.ID == itemID) {
        cut = true;
        continue;
      }
      if (!rebuilt.empty()) rebuilt += ';';
      rebuilt += entry.ToString();
    }
    // A text without the item is left exactly as it was, and the search moves on to the next key.
    if (!cut) continue;
    GP_PlayerPrefs::SetString(key, rebuilt);
    platform::DevLog("CutItemFromSaved " + key + "  :  " + rebuilt);
    return true;
  }
  return false;
}

}  // namespace Tessaro::Inventory
