/*
 * Sets up the scene the saver tests run in and can rebuild it over the same stored preferences, as
 * a restart of the game would. Construction and Reopen() both run Install() and then
 * BuildManagers(), which fill the pointers the factories rely on. The factories return raw
 * pointers to components on scene objects, so whatever was made before Reopen() must be made again
 * after it.
 */
#include "inventory/saving/PersistenceScene.h"

#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

namespace inventory_testing {

using Velkin::Pallimor::CharacterUI;
using Velkin::Pallimor::CraftingLayoutTrigger;
using Velkin::Pallimor::EquippableSlot;
using Velkin::Pallimor::IInventoryItemContainer;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::InventoryPlayer;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemManager;
using Velkin::Pallimor::StatsProvider;

void PersistenceScene::Install() {
  sqlite_.Reopen();
  // Both fakes belong to the services just opened, so their pointers are taken again on each
  // install.
  clock = &sqlite_.Clock();
  random = &sqlite_.Random();
}

void PersistenceScene::BuildManagers() {
  engine::GameObject* managers = engine::GameObject::Create("Managers");
  managers->AddComponent<ItemManager>()->database = db;
  manager = managers->AddComponent<InventoryManager>();
  managers->AddComponent<Velkin::General::PlayerManager>();
  window_ = engine::GameObject::Create("InventoryWindow");
  auto* window = window_->AddComponent<Tessaro::Inventory::InventoryWindow>();
  window->statDurability = db->FindStat("Durability");
  window->statCoins = db->FindStat("Coins");
  engine::GameObject* hero = engine::GameObject::Create("Player");
  player = hero->AddComponent<InventoryPlayer>();
  // The provider goes in before Prepare(), so that the stats PlayerStat() reads are prepared with
  // it present.
  player->stats.dataProviders.push_back(std::make_shared<StatsProvider>(db));
  player->stats.Prepare();
  hero->AddComponent<Velkin::General::Player>();
}

void PersistenceScene::Reopen() {
  // The order matters: the store must be flushed while its services are installed, and the objects
  // go before those services do.
  GP_PlayerPrefs::Save();
  engine.RemoveSceneObjects();
  platform::Uninstall();
  Install();
  BuildManagers();
}

ItemCollectionBase* PersistenceScene::MakeInventory(uint32_t size) {
  return OnObject(window_, "Inventory", size, true);
}

ItemCollectionBase* PersistenceScene::MakeCollection(const std::string& name, uint32_t size, bool withSaver) {
  return OnObject(engine::GameObject::Create(name), name, size, withSaver);
}

ItemCollectionBase* PersistenceScene::OnObject(engine::GameObject* object, const std::string& name,
                                               uint32_t size, bool withSaver) {
  auto* c = object->AddComponent<ItemCollectionBase>();
  c->collectionName = name;
  c->_colsCount = 3;
  // Name and size are set before the saver joins the object; the tests' keys, such as
  // Collection_Inventory, come from that name.
  c->Resize(size, false);
  if (withSaver) object->AddComponent<Tessaro::Inventory::ObjectSaverLoader>();
  return c;
}

CharacterUI* PersistenceScene::MakeCharacter(uint32_t size) {
  engine::GameObject* object = engine::GameObject::Create("CharacterWindow");
  auto* c = object->AddComponent<CharacterUI>();
  c->collectionName = "Character";
  c->ignoreItemLayoutSizes = true;
  c->canUseFromCollection = true;
  c->Resize(size, false);
  c->character(player);
  // Place 0 takes weapons, place 1 helmets.
  for (const char* type : {"Weapon", "Head"}) {
    EquippableSlot place;
    // The index is the number of places so far, so the first pass gives 0 and the second 1,
    // whatever size was asked for.
    place.index = static_cast<uint32_t>(c->equippableSlots().size());
    for (const auto& t : db->equipmentTypes) {
      if (t->name == type) place._equipmentTypes.push_back(t);
    }
    c->AddEquippableSlot(place);
  }
  // The link is set in both directions: the window already knows its player, and now the player
  // knows its window.
  player->_characterUI = c;
  object->AddComponent<Tessaro::Inventory::ObjectSaverLoader>();
  return c;
}

TestBox* PersistenceScene::MakeBox(const std::string& uniqueName, size_t places) {
  engine::GameObject* object = engine::GameObject::Create("Box");
  auto* box = object->AddComponent<TestBox>();
  box->uniqueName(uniqueName);
  box->items(IInventoryItemContainer::Items(places));
  object->AddComponent<Tessaro::Inventory::ObjectSaverLoader>();
  return box;
}

CraftingLayoutTrigger* PersistenceScene::MakeStation(const std::string& uniqueName) {
  engine::GameObject* object = engine::GameObject::Create("Station");
  auto* station = object->AddComponent<CraftingLayoutTrigger>();
  station->uniqueName = uniqueName;
  // The grids sit on child objects while the saver sits on the station, and their names follow the
  // pattern that SetUniqueName() gives them on renaming.
  auto* grid = engine::GameObject::Create("Grid", object)->AddComponent<ItemCollectionBase>();
  grid->collectionName = uniqueName + " ItemsCollection";
  grid->_colsCount = 3;
  grid->Resize(9, false);
  auto* reward = engine::GameObject::Create("Reward", object)->AddComponent<ItemCollectionBase>();
  reward->collectionName = uniqueName + " RewardItemsCollection";
  reward->Resize(3, false);
  station->craftingItemsCollection = grid;
  station->craftingRewardItemsCollection = reward;
  object->AddComponent<Tessaro::Inventory::ObjectSaverLoader>();
  return station;
}

PersistenceScene::ItemPtr PersistenceScene::Item(ItemName name, uint32_t stack, int32_t wear) {
  // Stack and wear go on a clone, so the database's own item stays unchanged for the next call.
  auto copy = db->Item(name)->Clone();
  copy->currentStackSize(stack);
  copy->durability(wear);
  return copy;
}

}  // namespace inventory_testing
