#pragma once
// The shipped store in a test: fresh services and engine, the game's item database, a bag of
// a chosen size registered with the inventory manager, a game manager holding the gold, and
// "StoreMain" made from the shipped template "UI/StoreMain" as the HUD's store button makes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "platform/culture/IntegerText.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "store/Store.h"
#include "store/catalogue/StorePacks.h"
#include "store/mailbox/StoreMailBox.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace vorlane::testing {

class StoreScene : public EngineFixture {
 protected:
  StoreScene() : StoreScene(platform::ServiceSettings{}) {}
  explicit StoreScene(platform::ServiceSettings settings) : services(std::move(settings)) {
    UseShippedContent(engine);
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->AddComponent<Velkin::Pallimor::ItemManager>()->database = db;
    manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    inventory =
        engine::GameObject::Create("InventoryManager")->AddComponent<Velkin::Pallimor::InventoryManager>();
  }

  // A bag of `size` places, the player's only loot collection.
  Velkin::Pallimor::ItemCollectionBase* MakeBag(uint32_t size) {
    auto* c = engine::GameObject::Create("Inventory")->AddComponent<Velkin::Pallimor::ItemCollectionBase>();
    c->collectionName = "Inventory";
    c->_colsCount = 6;
    c->Resize(size, false);
    Velkin::Pallimor::InventoryManager::AddInventoryCollection(c, 0);
    return c;
  }

  // "StoreMain" from the shipped template, begun.
  Store& MakeStore() {
    engine::GameObject* root = engine.Templates().Instantiate("UI/StoreMain");
    EXPECT_NE(root, nullptr);
    root->Name("StoreMain");
    Frames(1);
    store = root->GetComponentInChildren<Store>(true);
    mail = store->gameObject().GetComponent<StoreMailBox>();
    return *store;
  }

  engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }

  static std::int32_t Int(const std::string& key, std::int32_t fallback = 0) {
    return GP_PlayerPrefs::GetInt(key, fallback);
  }
  static std::string Slot(std::int32_t i) {
    return platform::culture::FormatInt(Int("MailsItem_" + platform::culture::FormatInt(i), -1)) + "x" +
           platform::culture::FormatInt(Int("MailsNumber_" + platform::culture::FormatInt(i), -1));
  }
  // Every slot as "item x units", in order.
  static std::vector<std::string> Slots() {
    std::vector<std::string> out;
    for (std::int32_t i = 0; i < Int("MailsCount"); ++i) out.push_back(Slot(i));
    return out;
  }
  static std::string Id(ItemName item) {
    return platform::culture::FormatInt(static_cast<std::int32_t>(item));
  }

  platform::fakes::PlatformTestServices services;
  std::shared_ptr<Velkin::Pallimor::ItemDatabase> db = LoadShippedItemDatabase();
  GameManager* manager = nullptr;
  Velkin::Pallimor::InventoryManager* inventory = nullptr;
  Store* store = nullptr;
  StoreMailBox* mail = nullptr;
};

}  // namespace vorlane::testing
