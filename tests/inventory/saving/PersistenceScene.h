#pragma once
// A scene for the savers: real SQLite preference store in a temporary folder (Reopen() installs
// fresh services over the same file, after flushing, and rebuilds the managers), the fixture
// item database, the inventory manager, a player with live stats, and a world box.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "crafting/CraftingLayoutTrigger.h"
#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/IInventoryItemContainer.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "inventory/stats/StatsProvider.h"
#include "platform/Services.h"
#include "support/EngineFixture.h"
#include "support/FakeDeviceClock.h"
#include "support/FakeRandom.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformSqliteServices.h"
#include "support/PlatformTempFolder.h"
#include "support/inventory/InventoryFixtureDatabase.h"
#include "support/inventory/TestItemContainer.h"

namespace inventory_testing {

using TestBox = vorlane::testing::TestItemContainer;

class PersistenceScene : public vorlane::testing::EngineFixture {
 protected:
  using ItemPtr = std::shared_ptr<Velkin::Pallimor::InventoryItemBase>;

  PersistenceScene() {
    Install();
    BuildManagers();
  }
  ~PersistenceScene() override {
    engine.Clear();  // kept objects too, while the services are still there
    platform::Uninstall();
  }

  // Flushes the store, drops every object and the services, and starts again on the same file.
  void Reopen();

  Velkin::Pallimor::ItemCollectionBase* MakeCollection(const std::string& name, uint32_t size,
                                                       bool withSaver = true);
  // The player's "Inventory" collection with its saver, on the inventory window's object.
  Velkin::Pallimor::ItemCollectionBase* MakeInventory(uint32_t size);
  Velkin::Pallimor::CharacterUI* MakeCharacter(uint32_t size);
  TestBox* MakeBox(const std::string& uniqueName, size_t places);
  // A station with a 9-slot item grid and a 3-slot reward grid.
  Velkin::Pallimor::CraftingLayoutTrigger* MakeStation(const std::string& uniqueName);
  ItemPtr Item(ItemName name, uint32_t stack = 1, int32_t wear = 0);
  Tessaro::Inventory::ObjectSaverLoader* SaverOf(engine::Component* c) {
    return c->gameObject().GetComponent<Tessaro::Inventory::ObjectSaverLoader>();
  }
  float PlayerStat(const std::string& name) { return player->stats.Get("Player", name)->currentValue(); }
  bool Logged(std::string_view text) const { return sqlite_.LogLines().Contains(text); }
  size_t TimesLogged(std::string_view text) const { return sqlite_.LogLines().Count(text); }

  std::shared_ptr<Velkin::Pallimor::ItemDatabase> db = vorlane::testing::LoadInventoryFixtureDatabase();
  Velkin::Pallimor::InventoryManager* manager = nullptr;
  Velkin::Pallimor::InventoryPlayer* player = nullptr;
  platform::fakes::FakeRandom* random = nullptr;
  platform::fakes::FakeDeviceClock* clock = nullptr;

 private:
  void Install();
  void BuildManagers();
  Velkin::Pallimor::ItemCollectionBase* OnObject(engine::GameObject* object, const std::string& name,
                                                 uint32_t size, bool withSaver);

  engine::GameObject* window_ = nullptr;  // rebuilt with the managers

  platform::fakes::PlatformSqliteServices sqlite_;
};

}  // namespace inventory_testing
