// Saved item contents: the bytes are a stored value. Text that starts with "{" is a record of the
// framework's JSON savers; anything else the text form ("ID=..&index=..&amount=..&durability=.."
// joined by ";"). Either is loaded the way the game loads it, into a collection, a placed box and
// a crafting station over the shipped item database.
#include <memory>
#include <string>

#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "crafting/CraftingLayoutTrigger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemDatabaseLoader.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/saving/JsonItemsSerializer.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "inventory/saving/PlayerPrefsCollectionSaverLoader.h"
#include "inventory/saving/PlayerPrefsContainerSaverLoader.h"
#include "inventory/saving/SavedItemEntry.h"
#include "inventory/triggers/BoxTrigger.h"
#include "startup/prefs/GP_PlayerPrefs.h"

namespace fuzz {
namespace {

using Tessaro::Inventory::ObjectSaverLoader;
using Tessaro::Inventory::SavedItemEntry;
using Velkin::Pallimor::BoxTrigger;
using Velkin::Pallimor::CraftingLayoutTrigger;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemDatabaseLoader;
using Velkin::Pallimor::ItemManager;
using Velkin::Pallimor::JsonItemsSerializer;
using Velkin::Pallimor::PlayerPrefsCollectionSaverLoader;
using Velkin::Pallimor::PlayerPrefsContainerSaverLoader;

// Loaded by the first input that needs it and shared by the later ones, so a change made to it
// would carry over from input to input.
std::shared_ptr<Velkin::Pallimor::ItemDatabase> ShippedDatabase() {
  static const std::shared_ptr<Velkin::Pallimor::ItemDatabase> database = [] {
    auto result = ItemDatabaseLoader::FromFile(VORLANE_SOURCE_DIR "/content/items/ItemDatabase.json");
    Check(result.database != nullptr, "the shipped item database does not load");
    return result.database;
  }();
  return database;
}

// The object and the collection get the same name, which the callers pair with the preference key
// they have just filled.
ItemCollectionBase* MakeCollection(const std::string& name, uint32_t size,
                                   engine::GameObject* parent = nullptr) {
  auto* collection = engine::GameObject::Create(name, parent)->AddComponent<ItemCollectionBase>();
  collection->collectionName = name;
  collection->_colsCount = 3;
  collection->Resize(size, false);
  return collection;
}

// Checks each entry's own round trip first, then puts the whole value behind a collection, a box
// and a station, and last cuts items out of what is saved for the box and the station.
void TextEntries(std::string_view value) {
  for (std::string_view text : SavedItemEntry::Split(value)) {
    auto entry = SavedItemEntry::Parse(text);
    // A piece that does not parse is passed over; only what was accepted has to survive being
    // written again.
    if (!entry) continue;
    auto again = SavedItemEntry::Parse(entry->ToString());
    Check(again && again->ID == entry->ID && again->index == entry->index && again->amount == entry->amount &&
              again->durability == entry->durability,
          "a saved item entry changes when written again");
  }

  const std::string stored(value);
  // The value has to be stored before Load. The bag has 4 slots, so a text with more entries or a
  // larger index tests how the loader deals with what does not fit.
  GP_PlayerPrefs::SetString("Collection_Bag", stored);
  ItemCollectionBase* bag = MakeCollection("Bag", 4);
  auto* bagSaver = bag->gameObject().AddComponent<ObjectSaverLoader>();
  bagSaver->Load();
  bagSaver->Save();

  // The key carries the box's name with an underscore for the space: "Box 1" is stored under
  // "Container_Box_1".
  GP_PlayerPrefs::SetString("Container_Box_1", stored);
  engine::GameObject* boxObject = engine::GameObject::Create("Box");
  boxObject->AddComponent<BoxTrigger>()->uniqueName("Box 1");
  boxObject->AddComponent<ObjectSaverLoader>()->LoadBuiltObject("Box 1");

  // A station has two stored values, and both get the same text. With 9 and 3 slots below, index=5
  // lies inside the first collection and past the end of the second.
  GP_PlayerPrefs::SetString("Station_ItemsCollection", stored);
  GP_PlayerPrefs::SetString("Station_RewardItemsCollection", stored);
  engine::GameObject* stationObject = engine::GameObject::Create("Station");
  auto* station = stationObject->AddComponent<CraftingLayoutTrigger>();
  station->uniqueName = "Station";
  // Both collections are in place before the saver loads, so there is something to load into.
  station->craftingItemsCollection = MakeCollection("Station ItemsCollection", 9, stationObject);
  station->craftingRewardItemsCollection = MakeCollection("Station RewardItemsCollection", 3, stationObject);
  auto* stationSaver = stationObject->AddComponent<ObjectSaverLoader>();
  stationSaver->LoadBuiltObject("Station");
  stationSaver->Save();

  // The flag picks box or station and must match the name. An ID that is listed twice is also cut
  // twice, so the second cut may meet an item that is already gone.
  for (bool box : {true, false}) {
    const std::string name = box ? "Box 1" : "Station";
    for (const Tessaro::Inventory::ItemsLooting& saved : ObjectSaverLoader::GetSaved(name, box))
      ObjectSaverLoader::CutItemFromSaved(name, saved.ID, box);
  }
}

// The record is read both as a collection and as a container, whichever it was written as, so each
// reader also meets the other's shape. The items are converted and dropped: this part compares
// nothing and only has to get through.
void JsonRecords(std::string_view value) {
  JsonItemsSerializer serializer;
  for (const auto& model : serializer.DeserializeCollection(value).items)
    (void)JsonItemsSerializer::ToItem(model);
  for (const auto& model : serializer.DeserializeContainer(value).items)
    (void)JsonItemsSerializer::ToItem(model);

  const std::string stored(value);
  // These keys are in lower case, unlike those of the text form: "Bag" is stored under
  // "Pallimor_Collection_bag" and "Box 1" under "Pallimor_Container_box_1".
  GP_PlayerPrefs::SetString("Pallimor_Collection_bag", stored);
  ItemCollectionBase* bag = MakeCollection("Bag", 4);
  auto* saver = bag->gameObject().AddComponent<PlayerPrefsCollectionSaverLoader>();
  saver->Load();
  saver->Save();

  GP_PlayerPrefs::SetString("Pallimor_Container_box_1", stored);
  engine::GameObject* boxObject = engine::GameObject::Create("Box");
  // The name is set before Load, as the stored value is kept under a key made from it.
  boxObject->AddComponent<BoxTrigger>()->uniqueName("Box 1");
  boxObject->AddComponent<PlayerPrefsContainerSaverLoader>()->Load();
}

}  // namespace

void ItemEntries(std::string_view bytes) {
  // Declared before the engine and so destroyed after it, which keeps the services installed while
  // the engine goes away.
  FuzzServices services;
  engine::Engine engine;
  engine::GameObject* managers = engine::GameObject::Create("Managers");
  // The managers get the database and one frame before any item is loaded, so the loaders do not
  // run ahead of them.
  managers->AddComponent<ItemManager>()->database = ShippedDatabase();
  managers->AddComponent<InventoryManager>();
  managers->AddComponent<Velkin::General::PlayerManager>();
  engine.Step(1.0f / 60.0f);

  // Empty input takes the text road; the empty test comes first because front() must not be called
  // on an empty view.
  if (!bytes.empty() && bytes.front() == '{') JsonRecords(bytes);
  else TextEntries(bytes);
  // One more frame runs the engine with the loaded objects in place before they are cleared.
  engine.Step(1.0f / 60.0f);
  engine.Clear();
}

}  // namespace fuzz
