/*
 * Sets up the managers, window and player in the fixture's constructor, so a test body starts with
 * the pointers filled. The item manager, the stat fields, the player's stats and the items made by
 * the helpers all draw on the same loaded database object. RecordingInventory sits beside the item
 * manager, answers adds from one switch and keeps what it was handed, which tests read back
 * through the inventory pointer.
 */
#pragma once
// A scene for inventory tests: fresh services and engine, the fixture database on an item
// manager, the inventory window's stat fields, a player with live stats, and a recording
// stand-in for the inventory manager (what was routed to the inventory, which notices showed).
//
//   class MyTest : public vorlane::testing::InventoryTestScene {};
//   auto* bag = MakeCollection("Inventory", 6);
//   bag->AddItem(Item(ItemName::Food_Water, 3));
#include <memory>
#include <string>
#include <vector>

#include "crafting/InventoryWindow.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/database/LangDatabase.h"
#include "inventory/framework/IInventoryAccess.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/StatsProvider.h"
#include "inventory/windows/InventoryNoticeMessage.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/InventoryFixtureDatabase.h"

namespace vorlane::testing {

// Stores nothing in a collection: an add is only noted in a list, so collections made by the scene
// stay unchanged by it.
class RecordingInventory : public engine::Component, public Velkin::Pallimor::IInventoryAccess {
 public:
  RecordingInventory() {
    // Each notice's message term is its own name, so tests can tell them apart.
    lang.collectionFull._message = "collectionFull";
    lang.collectionExceedingMaxWeight._message = "collectionExceedingMaxWeight";
    lang.itemCannotBeUsed._message = "itemCannotBeUsed";
    lang.itemCannotBeUsedToLowStat._message = "itemCannotBeUsedToLowStat";
    lang.itemCannotBeUsedStatNotValid._message = "itemCannotBeUsedStatNotValid";
  }

  // The name is noted before the answer is decided, so namedAdds also holds refused adds. A
  // refusal here shows the collectionFull notice, unlike a refused add of an item object below.
  bool AddItem(ItemName name) override {
    namedAdds.push_back(name);
    if (!acceptAdds) lang.collectionFull.Show({});
    return acceptAdds;
  }
  // Keeps the shared pointer itself, not a copy, so a test can compare identity, and later changes
  // to the item show in the list.
  bool AddItem(const std::shared_ptr<Velkin::Pallimor::InventoryItemBase>& item) override {
    itemAdds.push_back(item);
    return acceptAdds;
  }
  bool CanAddItems(const std::vector<Velkin::Pallimor::ItemAmountRow>&) override { return acceptAdds; }
  // Sums amounts over all currencies without telling them apart, and succeeds even while
  // acceptAdds is false.
  bool AddCurrency(const std::shared_ptr<Velkin::Pallimor::CurrencyDefinition>&, float amount) override {
    currencyAdded += amount;
    return true;
  }
  // Joins the message term and its parameters with bars: the term "collectionFull" with parameters
  // "a" and "b" is noted as "collectionFull|a|b".
  void AddNotice(const Velkin::Pallimor::InventoryNoticeMessage& notice) override {
    std::string line = notice._message;
    for (const auto& p : notice.parameters) line += "|" + p;
    notices.push_back(line);
  }
  Velkin::Pallimor::LangDatabase* langDatabase() override { return &lang; }

  // Set to false to play a full inventory; it governs both AddItem overloads and CanAddItems.
  bool acceptAdds = true;
  std::vector<ItemName> namedAdds;
  std::vector<std::shared_ptr<Velkin::Pallimor::InventoryItemBase>> itemAdds;
  float currencyAdded = 0;
  std::vector<std::string> notices;
  Velkin::Pallimor::LangDatabase lang;
};

class InventoryTestScene : public EngineFixture {
 protected:
  // Members are initialized before this body runs, so db is already loaded when the components
  // below take it.
  InventoryTestScene() {
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->AddComponent<Velkin::Pallimor::ItemManager>()->database = db;
    inventory = managers->AddComponent<RecordingInventory>();
    managers->AddComponent<Velkin::General::PlayerManager>();
    window =
        engine::GameObject::Create("InventoryWindow")->AddComponent<Tessaro::Inventory::InventoryWindow>();
    // Stats are looked up by their exact names in the fixture database, so renaming one there
    // means changing it here too.
    window->statDurability = db->FindStat("Durability");
    window->statCoins = db->FindStat("Coins");
    window->statDamageColdWeapons = db->FindStat("Damage Cold Weapons");
    engine::GameObject* hero = engine::GameObject::Create("Player");
    player = hero->AddComponent<Velkin::Pallimor::InventoryPlayer>();
    // The provider has to be in the list before Prepare() runs, as that call can only work with
    // the providers present by then.
    player->stats.dataProviders.push_back(std::make_shared<Velkin::Pallimor::StatsProvider>(db));
    player->stats.Prepare();
    hero->AddComponent<Velkin::General::Player>();
  }

  // Here size is the number of slots, not rows. The column count is set first so that it is in
  // place when Resize runs.
  Velkin::Pallimor::ItemCollectionBase* MakeCollection(const std::string& name, uint32_t size,
                                                       uint32_t cols = 6) {
    auto* c = engine::GameObject::Create(name)->AddComponent<Velkin::Pallimor::ItemCollectionBase>();
    c->collectionName = name;
    c->_colsCount = cols;
    c->Resize(size, false);
    return c;
  }

  // A scene copy of a database entry with the given stack.
  std::shared_ptr<Velkin::Pallimor::InventoryItemBase> Item(ItemName name, uint32_t stack = 1) {
    // The clone keeps the stack change off the shared database entry, so two calls for one name
    // give independent items. The name must exist in the fixture database, since the entry is used
    // unchecked.
    auto copy = db->Item(name)->Clone();
    copy->currentStackSize(stack);
    return copy;
  }

  // Reads the current value, not a stored snapshot, from the "Player" category; the stat must
  // exist there, because the result is dereferenced directly.
  float PlayerStat(const std::string& name) { return player->stats.Get("Player", name)->currentValue(); }

  // Declared ahead of db, so the services are built before the database loads and outlive this
  // fixture's reference to it.
  platform::fakes::PlatformTestServices services;
  std::shared_ptr<Velkin::Pallimor::ItemDatabase> db = LoadInventoryFixtureDatabase();
  // These pointers are borrowed from components added in the constructor; the fixture never
  // deletes them.
  RecordingInventory* inventory = nullptr;
  Tessaro::Inventory::InventoryWindow* window = nullptr;
  Velkin::Pallimor::InventoryPlayer* player = nullptr;
};

}  // namespace vorlane::testing
