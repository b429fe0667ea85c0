#pragma once
// A scene for the objects that give items: fresh services and engine, the game's own item
// database, the real inventory manager over one "Inventory" collection, the game-state manager
// (experience), a bare HUD (its pop-up rows are read from its queue) and analytics that record
// every "Object got" report.
//
//   class MyTest : public vorlane::testing::GatheringScene {};
//   Bag(2);                                  // two free slots
//   Give(ItemName::Resources_Limestone, 49); // fill them up
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/DevToDevVorlane.h"
#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "hud/Status.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/StatsProvider.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace vorlane::testing {

class RecordingObjectAnalytics : public DevToDevVorlane {
 public:
  void GetObject(const std::string& itemName, bool check) override { reports.emplace_back(itemName, check); }
  std::vector<std::pair<std::string, bool>> reports;
};

class GatheringScene : public EngineFixture {
 protected:
  using ItemPtr = std::shared_ptr<Velkin::Pallimor::InventoryItemBase>;

  GatheringScene() {
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->AddComponent<Velkin::Pallimor::ItemManager>()->database = db;
    inventory = managers->AddComponent<Velkin::Pallimor::InventoryManager>();
    inventory->_sceneLangDatabase.collectionFull._message = "collectionFull";
    notices_ = inventory->OnNotice.Connect(
        [this](const Velkin::Pallimor::InventoryNoticeMessage& n) { notices.push_back(n._message); });
    managers->AddComponent<Velkin::General::PlayerManager>();
    game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    engine::GameObject::Create("InventoryWindow")->AddComponent<Tessaro::Inventory::InventoryWindow>();
    hud = engine::GameObject::Create("Canvas")->AddComponent<Status>();
    analytics = engine::GameObject::Create("Analytics")->AddComponent<RecordingObjectAnalytics>();
    Frames(1);  // the managers' begin steps
  }

  // The player's inventory: `slots` empty slots.
  Velkin::Pallimor::ItemCollectionBase* Bag(uint32_t slots) {
    auto* c = engine::GameObject::Create("Inventory")->AddComponent<Velkin::Pallimor::ItemCollectionBase>();
    c->collectionName = "Inventory";
    c->_colsCount = 6;
    c->Resize(slots, false);
    Velkin::Pallimor::InventoryManager::AddInventoryCollection(c, 50);
    bag = c;
    return c;
  }
  // A copy of the database entry with the given stack.
  ItemPtr Item(ItemName name, uint32_t stack = 1) {
    auto copy = db->Item(name)->Clone();
    copy->currentStackSize(stack);
    return copy;
  }
  void Give(ItemName name, uint32_t stack) {
    Velkin::Pallimor::InventoryManager::AddItem(Item(name, stack), nullptr);
  }
  uint32_t Count(ItemName name) const { return bag ? bag->GetItemCount(static_cast<uint32_t>(name)) : 0; }
  std::vector<std::string> ItemRows() const {
    return {hud->AddItemInfoList.begin(), hud->AddItemInfoList.end()};
  }

  platform::fakes::PlatformTestServices services;
  std::shared_ptr<Velkin::Pallimor::ItemDatabase> db = LoadShippedItemDatabase();
  Velkin::Pallimor::InventoryManager* inventory = nullptr;
  Velkin::Pallimor::ItemCollectionBase* bag = nullptr;
  GameManager* game = nullptr;
  Status* hud = nullptr;
  RecordingObjectAnalytics* analytics = nullptr;
  std::vector<std::string> notices;

 private:
  engine::ScopedConnection notices_;
};

}  // namespace vorlane::testing
