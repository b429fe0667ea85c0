// The player's bag and skill bar in the playable scenes, as each scene file builds them: a bag
// stored by one scene reloads in the next one, and the death rule finds the objects whose keys it
// deletes.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavigationService.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/saving/CollectionSaverLoaderBase.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "locations/LocationSaverLoader.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace {

using Velkin::Pallimor::ItemCollectionBase;

// A worn stone pickaxe in the third place of a bag stored elsewhere, and a bag of another size.
constexpr const char* kStoredBag =
    "ID=-1&index=0&amount=0&durability=0;ID=-1&index=0&amount=0&durability=0;"
    "ID=147&index=2&amount=1&durability=5;ID=-1&index=0&amount=0&durability=0;"
    "ID=-1&index=0&amount=0&durability=0;ID=-1&index=0&amount=0&durability=0;"
    "ID=-1&index=0&amount=0&durability=0;ID=-1&index=0&amount=0&durability=0;"
    "ID=-1&index=0&amount=0&durability=0;ID=-1&index=0&amount=0&durability=0;"
    "ID=-1&index=0&amount=0&durability=0;ID=-1&index=0&amount=0&durability=0";
constexpr uint32_t kBagPlaces = 12;

struct BagCase {
  const char* name;
  const char* scene;
  bool skillbar;  // the scene places a skill bar beside the bag
};

class PlayerBagSceneTest : public vorlane::testing::EngineFixture,
                           public ::testing::WithParamInterface<BagCase> {
 protected:
  PlayerBagSceneTest() {
    vorlane::testing::UseShippedContent(engine);
    engine.Module<engine::NavigationService>().UseDetour();
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    engine.KeepAcrossScenes(game->gameObject());
    game->CurrentLocation = GetParam().scene;
  }
  static ItemCollectionBase* CollectionOn(const char* object) {
    engine::GameObject* holder = engine::GameObject::Find(object);
    return holder == nullptr ? nullptr : holder->GetComponent<ItemCollectionBase>();
  }

  platform::fakes::PlatformTestServices services;
  GameManager* game = nullptr;
};

TEST_P(PlayerBagSceneTest, a_stored_bag_reloads_is_stored_again_and_a_death_deletes_it) {
  GP_PlayerPrefs::SetString("Collection_Inventory", kStoredBag);
  ASSERT_TRUE(engine.Scenes().LoadScene(GetParam().scene));
  Frames(2);

  ItemCollectionBase* bag = CollectionOn("InventoryWindow");
  ASSERT_NE(bag, nullptr) << "the bag sits on the object the death rule names";
  EXPECT_EQ(bag->collectionName, "Inventory");
  ASSERT_EQ(bag->collectionSize(), kBagPlaces) << "one size in every scene";
  ASSERT_NE((*bag)[0]->item(), nullptr) << "the stored pickaxe is in the bag again";
  EXPECT_EQ((*bag)[0]->item()->ID(), 147u);
  EXPECT_EQ((*bag)[0]->item()->durability(), 5);
  for (const char* holder : {"InventoryWindow", "Skillbar"}) {
    engine::GameObject* object = engine::GameObject::Find(holder);
    if (object == nullptr && !GetParam().skillbar && std::string(holder) == "Skillbar") continue;
    ASSERT_NE(object, nullptr) << holder;
    EXPECT_NE(object->GetComponent<Tessaro::Inventory::ObjectSaverLoader>(), nullptr) << holder;
    EXPECT_NE(object->GetComponent<Velkin::Pallimor::CollectionSaverLoaderBase>(), nullptr) << holder;
  }

  // Leaving stores what the bag holds now, in the bag's own order.
  game->SaveInventory();
  const std::string stored = GP_PlayerPrefs::GetString("Collection_Inventory", "");
  EXPECT_EQ(stored.rfind("ID=147&index=0&amount=1&durability=5;", 0), 0u) << stored;
  EXPECT_EQ(GP_PlayerPrefs::HasKey("Collection_Skillbar"), GetParam().skillbar);

  // After a death the carried collections' keys go; the next scene starts with an empty bag.
  GP_PlayerPrefs::SetString("Pallimor_Collection_inventory", "{}");
  LocationSaverLoader::DeleteInventory();
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("Collection_Inventory"));
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("Pallimor_Collection_inventory"));
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("Collection_Skillbar"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlayerBagSceneTest,
                         ::testing::Values(BagCase{"the_home", "Level01", true},
                                           BagCase{"the_forest", "GhostForest", true},
                                           BagCase{"the_tent_town", "TentTown", true},
                                           BagCase{"the_bunker", "bunker_01", true},
                                           BagCase{"the_bunkers_lower_storey", "bunker_01_floor1", true}),
                         vorlane::testing::CaseNames([](const BagCase& c) { return c.name; }));

}  // namespace
