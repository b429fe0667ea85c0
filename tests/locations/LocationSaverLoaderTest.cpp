// The location save: the stored text of a small scene, the choice of key, the restore of each
// kind of object, and the guards against damaged or early values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/Spawners/BotSpawn.h"
#include "characters/Survivors/SurvivorCharacterController.h"
#include "characters/Survivors/SurvivorMovementController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "inventory/triggers/BoxTrigger.h"
#include "inventory/triggers/Trigger.h"
#include "locations/LocationSaverLoader.h"
#include "locations/containers/ContainerObject.h"
#include "locations/doors/DoorObject.h"
#include "locations/machines/RadioObject.h"
#include "locations/neighbor/AnothersWallObject.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/records/JsonHelper.h"
#include "startup/records/SaveItem.h"
#include "startup/records/SaverLoaderZombie.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/characters/TargetDummy.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using ::testing::HasSubstr;
using Velkin::Pallimor::BoxTrigger;
using vorlane::testing::TargetDummy;

// Sets up location GhostForest on Easy, whose fixed key is "LocationSaveGhostForest". Loaded() can
// answer before any frame, but objects are placed in the first one. Restore tests therefore store
// their value, create the saver and then run Frames(1).
class LocationSaverLoaderTest : public vorlane::testing::InventoryTestScene {
 protected:
  LocationSaverLoaderTest() {
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    game->CurrentLocation = "GhostForest";
    game->difficulty = DifficultyType::Easy;
    // What the restore recreates from the resources.
    engine.Templates().Register("Resource/PineTree", [](engine::GameObject& root) { root.Tag("Resource"); });
    // A template's path is the record's tag and then its name, so a stored Zombie with tag Enemy
    // comes back from here. SaverLoaderZombie is part of it because the stored health returns
    // through the record's parameters.
    engine.Templates().Register("Enemy/Zombie", [](engine::GameObject& root) {
      root.Tag("Enemy");
      root.AddComponent<TargetDummy>();
      root.AddComponent<SaverLoaderZombie>();
    });
    engine.Templates().Register("Resource/LootCrate", [](engine::GameObject& root) {
      root.Tag("Resource");
      // A crate made from this template gets its ten places from here, since a record stores items
      // but not the box size.
      root.AddComponent<BoxTrigger>()->BoxSize = 10;
      root.AddComponent<ContainerObject>();
    });
  }

  LocationSaverLoader* Saver(GenResources kind = GenResources::None) {
    auto* saver = engine.CreateObject("LocationSaver")->AddComponent<LocationSaverLoader>();
    // Assigned after AddComponent, so anything done while the component is added sees the default
    // kind. Loaded(), the first frame and the saves see this one.
    saver->genResources = kind;
    return saver;
  }
  engine::GameObject* Tagged(const std::string& name, const std::string& tag, glm::vec3 at) {
    engine::GameObject* o = engine.CreateObject(name);
    o->Tag(tag);
    o->transform().Position(at);
    return o;
  }
  // A chest of the scene is matched to its record by uniqueName, so the name must be the same on
  // both visits.
  BoxTrigger* Chest(const std::string& name, const std::string& uniqueName, glm::vec3 at, int32_t size = 10) {
    engine::GameObject* o = Tagged(name, "Resource", at);
    auto* box = o->AddComponent<BoxTrigger>();
    box->BoxSize = size;
    box->uniqueName(uniqueName);
    o->AddComponent<ContainerObject>();
    return box;
  }
  DoorObject* Door(const std::string& name, const std::string& uniqueName, glm::vec3 at) {
    engine::GameObject* o = Tagged(name, "Untagged", at);
    // The object starts as "Untagged"; an open door turns up in the saved text as "DoorOpen", so
    // that tag comes from the door.
    auto* door = o->AddComponent<DoorObject>();
    door->uniqueName(uniqueName);
    return door;
  }
  TargetDummy* Zombie(const std::string& name, glm::vec3 at, int32_t health) {
    engine::GameObject* o = Tagged(name, "Enemy", at);
    auto* zombie = o->AddComponent<TargetDummy>();
    o->AddComponent<SaverLoaderZombie>();
    // Health is set last, once both components are on the object.
    zombie->SetHealth(health);
    return zombie;
  }
  std::vector<std::shared_ptr<Velkin::Pallimor::InventoryItemBase>> Places(
      const std::vector<std::pair<size_t, std::shared_ptr<Velkin::Pallimor::InventoryItemBase>>>& filled,
      size_t size) {
    // Spreads a few items over a list of the given size and leaves the other places null. Each
    // index must be below size. For example, {5, water} with size 10 fills the sixth place.
    std::vector<std::shared_ptr<Velkin::Pallimor::InventoryItemBase>> places(size);
    for (const auto& [at, item] : filled) places[at] = item;
    return places;
  }
  // Ids come from the database, so the expected texts hold if the numbering changes.
  uint32_t Id(ItemName name) { return db->Item(name)->ID(); }
  std::string Stored(const std::string& key = "LocationSaveGhostForest") {
    return GP_PlayerPrefs::GetString(key);
  }
  // Leaves the scene and enters it again: the scene's own objects come back as built.
  void Leave() {
    // Walks a copy of the roots, because removing an object changes the engine's own list. The
    // stored preferences are left alone, and that is what lets a second visit restore.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(engine.Roots())) {
      if (!kFixture.contains(root->Name())) engine::Remove(root);
    }
    // Lets the removals finish before the scene is built again; otherwise a lookup by name could
    // find an old object.
    Frames(1);
  }
  bool Logged(const std::string& part) { return services.LogLines().Contains(part); }

  // Root objects that Leave() keeps. A new root made by the fixture must be added here, or the
  // second visit has to do without it.
  inline static const std::set<std::string> kFixture = {"GameManager", "Managers", "InventoryWindow",
                                                        "Player"};

  GameManager* game = nullptr;
};

// ---- The stored text

TEST_F(LocationSaverLoaderTest, a_small_scene_is_stored_as_this_text) {
  Saver();
  Tagged("PineTree", "Resource", {1, 0, 2});
  // Its tag is what keeps it out: the expected text holds only the tree at x = 1.
  Tagged("PineTree", "Untagged", {3, 0, 2});  // felled
  Door("BunkerDoor", "door_1", {0, 0, 5});
  BoxTrigger* crate = Chest("Crate", "crate_1", {2, 0, 0});
  auto water = Item(ItemName::Food_Water, 1);
  // Given its own durability so that amount and durability cannot change places unnoticed in the
  // stored item.
  water->durability(2);
  // Ten places with two filled. The text lists just these two and keeps their places as index 0
  // and 5.
  crate->items(Places({{0, Item(ItemName::Food_Meat, 3)}, {5, water}}, 10));
  // The "(Clone)" suffix is dropped in the record, so the name leads back to the template. The hit
  // damage appears among the parameters next to the health.
  Zombie("Zombie(Clone)", {5, 0, 5}, 40)->TakenDamageFromHit = 7;
  Frames(1);
  engine::GameObject::Find("BunkerDoor")->GetComponent<DoorObject>()->OpenDoor();
  // Set after the first frame, so the container's own start cannot put the flag back.
  crate->FirstCheck(false);

  LocationSaverLoader::Instance()->SaveLocation();

  const std::string meat = std::to_string(Id(ItemName::Food_Meat));
  const std::string waterId = std::to_string(Id(ItemName::Food_Water));
  const std::string identity = R"({"x":0.0,"y":0.0,"z":0.0,"w":1.0})";
  const std::string one = R"({"x":1.0,"y":1.0,"z":1.0})";
  // The comparison is exact, so it also fixes field order, number format and record order: zombie,
  // tree, crate, door, although they were created as tree, door, crate, zombie. "itemsJson" and
  // "paramsJson" are strings that hold JSON, hence the escaped quotes inside them. Positions print
  // as 5.0, while the parameters hold the text "5".
  const std::string expected =
      R"({"Items":[)"
      R"({"name":"Zombie","tag":"Enemy","position":{"x":5.0,"y":0.0,"z":5.0},"rotation":)" +
      identity + R"(,"scale":)" + one +
      R"(,"typeObject":1,"uniqueName":"","isGenDynamic":false,"itemsJson":"",)"
      R"("paramsJson":"{\"items\":[{\"key\":\"HP\",\"value\":\"40\"},{\"key\":\"StartPosstion_x\",\"value\":\"5\"},)"
      R"({\"key\":\"StartPosstion_y\",\"value\":\"0\"},{\"key\":\"StartPosstion_z\",\"value\":\"5\"},)"
      R"({\"key\":\"TakenDamageFromHit\",\"value\":\"7\"}]}",)"
      R"("isOpen":false,"isBroken":false,"FirstCheck":true},)"
      R"({"name":"PineTree","tag":"Resource","position":{"x":1.0,"y":0.0,"z":2.0},"rotation":)" +
      identity + R"(,"scale":)" + one +
      R"(,"typeObject":0,"uniqueName":"","isGenDynamic":false,"itemsJson":"","paramsJson":"",)"
      R"("isOpen":false,"isBroken":false,"FirstCheck":true},)"
      R"({"name":"Crate","tag":"Resource","position":{"x":2.0,"y":0.0,"z":0.0},"rotation":)" +
      identity + R"(,"scale":)" + one +
      R"(,"typeObject":2,"uniqueName":"crate_1","isGenDynamic":false,)"
      R"("itemsJson":"{\"Items\":[{\"id\":)" +
      meat + R"(,\"amount\":3,\"durability\":0,\"index\":0},{\"id\":)" + waterId +
      R"(,\"amount\":1,\"durability\":2,\"index\":5}]}","paramsJson":"",)"
      R"("isOpen":false,"isBroken":false,"FirstCheck":false},)"
      R"({"name":"BunkerDoor","tag":"DoorOpen","position":{"x":0.0,"y":0.0,"z":5.0},"rotation":)" +
      identity + R"(,"scale":)" + one +
      R"(,"typeObject":4,"uniqueName":"door_1","isGenDynamic":false,"itemsJson":"","paramsJson":"",)"
      R"("isOpen":true,"isBroken":false,"FirstCheck":true}]})";
  EXPECT_EQ(Stored(), expected);
}

TEST_F(LocationSaverLoaderTest, an_empty_scene_stores_an_empty_array_and_inactive_objects_are_left_out) {
  Saver();
  Tagged("Hidden", "Resource", {0, 0, 0})->SetActive(false);
  Frames(1);
  LocationSaverLoader::Instance()->SaveLocation();
  // An empty array is a valid state and counts as loaded on the next visit, unlike an empty
  // string.
  EXPECT_EQ(Stored(), R"({"Items":[]})");
}

// ---- Classification

TEST_F(LocationSaverLoaderTest, loot_on_a_character_is_named_after_it_with_its_scale_and_dropped_when_empty) {
  Saver();
  // The dog itself gets no record. Its name without "(Clone)" and its scale go into the record of
  // the bag it carries.
  engine::GameObject* dog = Tagged("Dog(Clone)", "Untagged", {4, 0, 4});
  dog->transform().LocalScale({2, 2, 2});
  dog->AddComponent<TargetDummy>();
  engine::GameObject* bag = engine.CreateObject("Bag", dog);
  bag->Tag("Resource");
  auto* box = bag->AddComponent<BoxTrigger>();
  bag->AddComponent<ContainerObject>();
  // One filled place is enough for the bag to be written; the end of the test empties it and the
  // record goes.
  box->items(Places({{1, Item(ItemName::Food_Meat, 2)}}, 3));
  engine::GameObject* pile = Tagged("Pile", "Resource", {0, 0, 1});
  // Marked as loot but given no ContainerObject, which is why its items text stays empty.
  pile->AddComponent<BoxTrigger>()->isLoot = true;
  Frames(1);
  auto records = LocationSaverLoader::Instance()->CollectRecords();
  ASSERT_EQ(records.size(), 2u);
  // The C++ text escapes one backslash: the stored name is the folder EnemyLoot, a separator and
  // the character's name.
  EXPECT_EQ(records[0].name, "EnemyLoot\\Dog");
  EXPECT_EQ(records[0].typeObject, TypeObject::Loot);
  EXPECT_EQ(records[0].scale, glm::vec3(2, 2, 2));
  EXPECT_EQ(records[1].name, "EnemyLoot\\Pile") << "a loot pile without a character keeps its own name";
  EXPECT_EQ(records[1].scale, glm::vec3(1, 1, 1));
  EXPECT_TRUE(records[1].itemsJson.empty()) << "only searchable containers carry their items";

  // All three places stay but hold nothing. The one record left is the pile's.
  box->items(Places({}, 3));
  EXPECT_EQ(LocationSaverLoader::Instance()->CollectRecords().size(), 1u)
      << "an emptied corpse bag is not written";
}

TEST_F(LocationSaverLoaderTest, savers_marked_not_to_save_and_empty_containers_that_say_so_are_left_out) {
  Saver();
  Zombie("PortalZombie", {0, 0, 0}, 10)->gameObject().GetComponent<SaverLoaderZombie>()->notSave = true;
  // Locker and Shelf are both empty and differ only in this flag, so the flag alone explains why
  // Locker is missing.
  Chest("Locker", "locker", {1, 0, 0})->notSaveWhenEmpty = true;
  Chest("Shelf", "shelf", {2, 0, 0});
  Frames(1);
  auto records = LocationSaverLoader::Instance()->CollectRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, "Shelf");
  EXPECT_TRUE(records[0].itemsJson.empty()) << "an empty container is written without items";
}

// ---- The key choice

struct KeyCase {
  // Becomes the name of the case in the test output.
  const char* what;
  GenResources kind;
  // Printed when a case fails; it takes no part in the set-up.
  const char* savedOn;  // location + difficulty of the earlier save
  // Stored only for the AfterMoving kind, the one that keeps an owner beside its state.
  const char* owner;    // "nameDynLocation" after that save, or what the world map left
  const char* enterLocation;
  DifficultyType enterDifficulty;
  bool loaded;
};

class LocationSaverLoaderKeyTest : public LocationSaverLoaderTest,
                                   public ::testing::WithParamInterface<KeyCase> {};

TEST_P(LocationSaverLoaderKeyTest, chooses_whether_the_state_is_restored) {
  const KeyCase& c = GetParam();
  const bool dynamic = c.kind == GenResources::AfterMoving;
  // Puts a valid state under the key this kind reads, so the result depends on the choice alone
  // and not on the content. Without a location the key is the bare "LocationSave"; a value exists
  // there, yet it must not be loaded.
  GP_PlayerPrefs::SetString(dynamic ? "LocationDynDataSave" : std::string("LocationSave") + c.enterLocation,
                            R"({"Items":[]})");
  if (dynamic) GP_PlayerPrefs::SetString("nameDynLocation", c.owner);
  // Location and difficulty are set before the saver is made, because the key and the owner are
  // worked out from them.
  game->CurrentLocation = c.enterLocation;
  game->difficulty = c.enterDifficulty;
  LocationSaverLoader* saver = Saver(c.kind);
  // Asked before any frame: whether there is a state to restore is known ahead of the restore
  // itself.
  EXPECT_EQ(saver->Loaded(), c.loaded) << c.savedOn;
  if (dynamic && !c.loaded) {
    EXPECT_EQ(GP_PlayerPrefs::GetString("LocationDynDataSave"), "") << "a stranger's state is discarded";
    EXPECT_EQ(GP_PlayerPrefs::GetString("nameDynLocation"), "");
  }
}

// A generated location compares the stored owner with location plus difficulty: "GhostForestEasy"
// matches GhostForest on Easy, but entering on Medium gives "GhostForestMedium" and the state is
// dropped. A fixed location has no difficulty in its key, so its state loads on any.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocationSaverLoaderKeyTest,
    ::testing::Values(KeyCase{"generated_same_location_and_difficulty", GenResources::AfterMoving,
                              "GhostForestEasy", "GhostForestEasy", "GhostForest", DifficultyType::Easy,
                              true},
                      KeyCase{"generated_on_another_difficulty", GenResources::AfterMoving, "GhostForestEasy",
                              "GhostForestEasy", "GhostForest", DifficultyType::Medium, false},
                      KeyCase{"generated_after_another_generated_location", GenResources::AfterMoving,
                              "SwampHard", "SwampHard", "GhostForest", DifficultyType::Hard, false},
                      KeyCase{"generated_after_the_map_emptied_the_owner", GenResources::AfterMoving,
                              "GhostForestEasy", "", "GhostForest", DifficultyType::Easy, false},
                      KeyCase{"fixed_on_another_difficulty", GenResources::None, "GhostForestEasy", "",
                              "GhostForest", DifficultyType::Hard, true},
                      KeyCase{"fixed_kept_once", GenResources::Once, "GhostForestEasy", "", "GhostForest",
                              DifficultyType::Medium, true},
                      KeyCase{"no_current_location", GenResources::None, "GhostForestEasy", "", "",
                              DifficultyType::Easy, false}),
    vorlane::testing::CaseNames([](const KeyCase& c) { return std::string(c.what); }));

TEST_F(LocationSaverLoaderTest, a_fixed_location_writes_one_key_over_difficulties) {
  LocationSaverLoader* saver = Saver(GenResources::AfterPastTime);
  Tagged("PineTree", "Resource", {1, 0, 2});
  Frames(1);
  saver->SaveLocation();
  game->difficulty = DifficultyType::Hard;
  // The second tree tells the saves apart: two records under the same key mean that the save on
  // Hard replaced the one on Easy.
  Tagged("PineTree", "Resource", {2, 0, 2});
  saver->SaveLocation();
  auto records = JsonHelper::FromJson<SaveObject>(Stored());
  ASSERT_TRUE(records);
  EXPECT_EQ(records->size(), 2u);
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("LocationDynDataSave"));
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("nameDynLocation"));
  // Works for any location name, not just the current one.
  EXPECT_EQ(saver->GetNameParam("Swamp"), "LocationSaveSwamp");
  saver->DeleteSaveLocation("GhostForest");
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("LocationSaveGhostForest"));
}

TEST_F(LocationSaverLoaderTest, a_generated_location_writes_the_shared_key_and_its_owner) {
  LocationSaverLoader* saver = Saver(GenResources::AfterMoving);
  Frames(1);
  saver->SaveLocation();
  // The owner is the location name followed by the difficulty, the text the next visit compares
  // with its own.
  EXPECT_EQ(GP_PlayerPrefs::GetString("nameDynLocation"), "GhostForestEasy");
  EXPECT_EQ(Stored("LocationDynDataSave"), R"({"Items":[]})");
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("LocationSaveGhostForest"));
  // The name passed in has no effect for this kind, as generated locations share one key.
  EXPECT_EQ(saver->GetNameParam("Swamp"), "LocationDynDataSave");
  LocationSaverLoader::ClearSaveLocationAfterMoving();
  // The default "x" separates an emptied key from a missing one: both keys remain and hold an
  // empty string.
  EXPECT_EQ(GP_PlayerPrefs::GetString("nameDynLocation", "x"), "");
  EXPECT_EQ(GP_PlayerPrefs::GetString("LocationDynDataSave", "x"), "");
}

TEST_F(LocationSaverLoaderTest, no_current_location_writes_nothing) {
  game->CurrentLocation.clear();
  LocationSaverLoader* saver = Saver();
  Frames(1);
  saver->SaveLocation();
  // The prefix with no location behind it is the key a save would otherwise have used.
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("LocationSave"));
}

TEST_F(LocationSaverLoaderTest, the_saver_created_last_is_the_instance) {
  LocationSaverLoader* first = Saver();
  LocationSaverLoader* second = Saver();
  EXPECT_EQ(LocationSaverLoader::Instance(), second);
  // With the newest gone the instance is null. It does not fall back to the first saver, although
  // that object is still in the scene.
  engine::Remove(&second->gameObject());
  Frames(1);
  EXPECT_EQ(LocationSaverLoader::Instance(), nullptr) << "the older one is no longer the scene's saver";
  EXPECT_NE(engine::GameObject::Find("LocationSaver"), nullptr);
  (void)first;
}

// ---- Restore

TEST_F(LocationSaverLoaderTest, a_visit_comes_back_as_it_was_left) {
  // Builds the scene the same way for both visits, so a difference after the second build comes
  // from the restore.
  auto build = [&] {
    Saver();
    Tagged("PineTree", "Resource", {1, 0, 2});
    Tagged("PineTree", "Resource", {3, 0, 2});
    Door("BunkerDoor", "door_1", {0, 0, 5});
    Door("Gate", "gate", {0, 0, 9});
    Chest("Crate", "crate_1", {2, 0, 0}, 10);
    Chest("Locker", "locker", {6, 0, 0}, 4)->notSaveWhenEmpty = true;
    Zombie("Zombie", {5, 0, 5}, 100);
  };
  build();
  Frames(1);
  ASSERT_FALSE(LocationSaverLoader::Instance()->Loaded());
  // Index 1 is the second tree because the trees are created before the other objects with this
  // tag.
  engine::GameObject::FindAllWithTag("Resource")[1]->Tag("Untagged");  // the second tree felled
  engine::GameObject::Find("BunkerDoor")->GetComponent<DoorObject>()->OpenDoor();
  // Broken but left closed, so the two door flags are checked apart from each other.
  engine::GameObject::Find("Gate")->GetComponent<DoorObject>()->IsBroken(true);
  auto* crate = engine::GameObject::Find("Crate")->GetComponent<BoxTrigger>();
  crate->items(Places({{0, Item(ItemName::Food_Meat, 3)}, {5, Item(ItemName::Food_Water, 1)}}, 10));
  crate->FirstCheck(false);
  // Emptied and marked notSaveWhenEmpty, so the locker gets no record; the second visit shows what
  // happens to a scene chest without one.
  engine::GameObject::Find("Locker")->GetComponent<BoxTrigger>()->items(Places({}, 4));
  engine::GameObject::Find("Zombie")->GetComponent<TargetDummy>()->SetHealth(35);
  LocationSaverLoader::Instance()->SaveLocation();

  // Removes the changed scene and builds it fresh, so the changes can come back only from the
  // stored text.
  Leave();
  build();
  Frames(1);
  LocationSaverLoader* saver = LocationSaverLoader::Instance();
  EXPECT_TRUE(saver->isLoaded);

  auto trees = engine::GameObject::FindAllWithTag("Resource");
  std::vector<glm::vec3> treePlaces;
  for (auto* o : trees) {
    // The crate has the tag "Resource" too, so the name picks out the recreated trees.
    if (o->Name() == "PineTree(Clone)") treePlaces.push_back(o->transform().Position());
  }
  // Comparing the whole list checks the number of trees as well as the place.
  EXPECT_EQ(treePlaces, std::vector<glm::vec3>{glm::vec3(1, 0, 2)}) << "the felled tree is not recreated";
  EXPECT_EQ(engine::GameObject::Find("PineTree"), nullptr) << "the scene's own trees are cleared";
  EXPECT_NE(engine::GameObject::Find("Resource"), nullptr) << "copies go under a parent named after the tag";

  auto* door = engine::GameObject::Find("BunkerDoor")->GetComponent<DoorObject>();
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen");
  auto* gate = engine::GameObject::Find("Gate")->GetComponent<DoorObject>();
  EXPECT_FALSE(gate->IsOpen());
  EXPECT_TRUE(gate->IsBroken());

  crate = engine::GameObject::Find("Crate")->GetComponent<BoxTrigger>();
  // The list has its full ten places again, although the record held just two items.
  ASSERT_EQ(crate->items().size(), 10u);
  ASSERT_NE(crate->items()[0], nullptr);
  ASSERT_NE(crate->items()[5], nullptr);
  EXPECT_EQ(crate->items()[0]->ID(), Id(ItemName::Food_Meat));
  EXPECT_EQ(crate->items()[0]->currentStackSize(), 3u);
  EXPECT_EQ(crate->items()[5]->ID(), Id(ItemName::Food_Water));
  EXPECT_FALSE(crate->FirstCheck());
  EXPECT_TRUE(crate->items()[1] == nullptr);
  // Not four empty places: without a record the list itself ends up empty, despite the box size of
  // 4.
  EXPECT_TRUE(engine::GameObject::Find("Locker")->GetComponent<BoxTrigger>()->items().empty())
      << "the emptied locker stays with no places";

  EXPECT_EQ(engine::GameObject::Find("Zombie"), nullptr);
  engine::GameObject* zombie = engine::GameObject::Find("Zombie(Clone)");
  ASSERT_NE(zombie, nullptr);
  // 35 is the health set on the first visit, while build() starts the zombie at 100. The value
  // came through the record's parameters.
  EXPECT_EQ(zombie->GetComponent<TargetDummy>()->Health(), 35);
  EXPECT_EQ(zombie->transform().Position(), glm::vec3(5, 0, 5));
}

// What the restore places stands on the walkable ground as spawned objects do: the first path
// goes around it.
TEST_F(LocationSaverLoaderTest, a_restored_visit_builds_the_navigation_surface_again) {
  // Uses the real Detour service, so that the surface is actually built and installed.
  engine.Module<engine::NavigationService>().UseDetour();
  auto build = [&] {
    engine::GameObject* floor = engine.CreateObject("Floor");
    floor->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
    // The floor is 1 thick and centred at -0.5, so its top lies at y = 0, where the tree stands.
    floor->transform().Position({0, -0.5f, 0});
    floor->AddComponent<engine::NavMeshSurface>();
    Saver();
    Tagged("PineTree", "Resource", {1, 0, 2});
  };
  build();
  Frames(1);
  LocationSaverLoader::Instance()->SaveLocation();
  Leave();
  build();
  auto* surface = engine::FindObjectOfType<engine::NavMeshSurface>();
  Frames(1);
  ASSERT_TRUE(LocationSaverLoader::Instance()->Loaded());
  ASSERT_TRUE(surface->Installed());
  // The count covers rebuilding after the first build. One is expected here because the restore
  // replaced the tree during that frame.
  EXPECT_EQ(surface->RebuildCount(), 1) << "built again once the visit came back";
}

TEST_F(LocationSaverLoaderTest, a_generated_crate_is_made_again_from_its_template_with_its_items) {
  // glm::quat takes w first in its constructor, so {1, 0, 0, 0} is no rotation; the stored text
  // writes w last.
  SaveObject crate("LootCrate", "Resource", {7, 0, 1}, {1, 0, 0, 0}, {1, 1, 1}, TypeObject::Chest);
  // Makes the restore create the crate from its template instead of looking for a chest of that
  // name in the scene.
  crate.isGenDynamic = true;
  crate.uniqueName = "BoxDyn1";
  crate.FirstCheck = false;
  // The fields are id, amount, durability and index: an amount of 0 and a durability of 4, at
  // place 2.
  crate.itemsJson = JsonHelper::ToJson(std::vector<SaveItem>{{Id(ItemName::Food_Meat), 0, 4, 2}});
  GP_PlayerPrefs::SetString("LocationSaveGhostForest", JsonHelper::ToJson(std::vector<SaveObject>{crate}));
  Saver();
  Frames(1);
  engine::GameObject* copy = engine::GameObject::Find("LootCrate(Clone)");
  ASSERT_NE(copy, nullptr);
  auto* box = copy->GetComponent<BoxTrigger>();
  EXPECT_TRUE(box->isGenDynamic);
  EXPECT_EQ(box->uniqueName(), "BoxDyn1");
  EXPECT_FALSE(box->FirstCheck()) << "the restored state overrides the container's fresh start";
  EXPECT_EQ(copy->transform().Position(), glm::vec3(7, 0, 1));
  // Ten places come from the template's BoxSize, as the record does not say how large the box was.
  ASSERT_EQ(box->items().size(), 10u);
  ASSERT_NE(box->items()[2], nullptr);
  EXPECT_EQ(box->items()[2]->currentStackSize(), 1u) << "a stored amount of 0 restores as 1";
  EXPECT_EQ(box->items()[2]->durability(), 4);
}

struct RestoreCase {
  const char* what;
  SaveObject record;
  // An empty text means that the case requires no log line.
  const char* logged;  // a line the restore must log, or empty
};

SaveObject Record(const char* name, const char* tag, TypeObject type) {
  // Fixed place, no rotation and normal scale, so the cases differ only in name, tag and type.
  return SaveObject(name, tag, {1, 0, 1}, {1, 0, 0, 0}, {1, 1, 1}, type);
}

class LocationSaverLoaderRestoreTest : public LocationSaverLoaderTest,
                                       public ::testing::WithParamInterface<RestoreCase> {};

// Each faulty record is skipped and the tree stored after it still comes back.
TEST_P(LocationSaverLoaderRestoreTest, skips_a_record_that_cannot_be_placed_and_restores_the_rest) {
  const RestoreCase& c = GetParam();
  // The faulty record comes first: a restore that stopped there would leave the tree out.
  GP_PlayerPrefs::SetString("LocationSaveGhostForest",
                            JsonHelper::ToJson(std::vector<SaveObject>{
                                c.record, Record("PineTree", "Resource", TypeObject::Resource)}));
  // A real chest and a real door stand ready, so a record that matches neither must leave them as
  // they are.
  Chest("Crate", "crate_1", {2, 0, 0});
  Door("BunkerDoor", "door_1", {0, 0, 5});
  Saver();
  Frames(1);
  EXPECT_NE(engine::GameObject::Find("PineTree(Clone)"), nullptr);
  EXPECT_TRUE(LocationSaverLoader::Instance()->isLoaded);
  if (*c.logged != 0) {
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
  }
  // Copies go under a parent named after their tag, so an object called "Evil" would mean that the
  // record got past the tag check.
  EXPECT_EQ(engine::GameObject::Find("Evil"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Crate")->GetComponent<BoxTrigger>()->uniqueName(), "crate_1");
}

SaveObject WithUnique(SaveObject o, const char* unique) {
  // Takes the record by value and returns the changed copy, so a case can be written as one
  // expression.
  o.uniqueName = unique;
  return o;
}

// A record resolves to tag and name, for example Resource\Birch. The tag must be one the game uses
// and the name a single segment; "..\Enemy\Zombie" would otherwise lead out of Resource to a
// template that is registered. Chests and doors go by unique name instead, and a record that has
// none or matches none is passed over without a required log line.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocationSaverLoaderRestoreTest,
    ::testing::Values(
        RestoreCase{"missing_template", Record("Birch", "Resource", TypeObject::Resource),
                    "Resource Resource\\Birch not exitst"},
        RestoreCase{"tag_outside_the_game_tags", Record("PineTree", "Evil", TypeObject::Resource),
                    "Resource Evil\\PineTree not exitst"},
        RestoreCase{"name_leaving_its_folder", Record("..\\Enemy\\Zombie", "Resource", TypeObject::Resource),
                    "Resource Resource\\..\\Enemy\\Zombie not exitst"},
        RestoreCase{"name_with_two_segments", Record("Deep/PineTree", "Resource", TypeObject::Resource),
                    "not exitst"},
        RestoreCase{"chest_without_unique_name", Record("Crate", "Resource", TypeObject::Chest), ""},
        RestoreCase{"chest_matching_nothing",
                    WithUnique(Record("Crate", "Resource", TypeObject::Chest), "other"), ""},
        RestoreCase{"door_matching_nothing",
                    WithUnique(Record("Door", "DoorOpen", TypeObject::Door), "door_9"), ""}),
    vorlane::testing::CaseNames([](const RestoreCase& c) { return std::string(c.what); }));

struct ItemCase {
  const char* what;
  // Place in a box of five, so 0 to 4 are valid.
  int32_t index;
  bool knownId;
  bool restored;
};

class LocationSaverLoaderItemTest : public LocationSaverLoaderTest,
                                    public ::testing::WithParamInterface<ItemCase> {};

TEST_P(LocationSaverLoaderItemTest, an_item_outside_the_box_or_the_database_is_skipped) {
  const ItemCase& c = GetParam();
  SaveObject crate = WithUnique(Record("Crate", "Resource", TypeObject::Chest), "crate_1");
  // 99999 stands for an id the database does not have.
  const uint32_t id = c.knownId ? Id(ItemName::Food_Meat) : 99999u;
  // The second item is valid and comes after the tested one, so it shows that skipping one item
  // does not end the list.
  crate.itemsJson =
      JsonHelper::ToJson(std::vector<SaveItem>{{id, 2, 0, c.index}, {Id(ItemName::Food_Water), 1, 0, 3}});
  GP_PlayerPrefs::SetString("LocationSaveGhostForest", JsonHelper::ToJson(std::vector<SaveObject>{crate}));
  BoxTrigger* box = Chest("Crate", "crate_1", {2, 0, 0}, 5);
  Saver();
  Frames(1);
  ASSERT_EQ(box->items().size(), 5u);
  ASSERT_NE(box->items()[3], nullptr) << "the other item is restored";
  int filled = 0;
  for (const auto& item : box->items()) filled += item != nullptr;
  // The water is always one; the tested item makes it two when it is restored.
  EXPECT_EQ(filled, c.restored ? 2 : 1);
  if (!c.restored) {
    EXPECT_TRUE(Logged("Location restore skips item of Crate"));
  }
}

// The cases sit on both sides of the range: 4 is the last place of five, while 5 and -1 lie just
// outside. The unknown id uses place 0, so that only the id can be the reason for the skip.
INSTANTIATE_TEST_SUITE_P(Cases, LocationSaverLoaderItemTest,
                         ::testing::Values(ItemCase{"last_place", 4, true, true},
                                           ItemCase{"place_past_the_box", 5, true, false},
                                           ItemCase{"negative_place", -1, true, false},
                                           ItemCase{"unknown_id", 0, false, false}),
                         vorlane::testing::CaseNames([](const ItemCase& c) { return std::string(c.what); }));

struct BotMarkCase {
  const char* what;
  const char* restored;  // the stored enemy's template
  bool spawnerNamed;     // the scene's bot spawner is the object "BotSpawn"
  bool spawned;
};

class LocationSaverLoaderBotMarkTest : public LocationSaverLoaderTest,
                                       public ::testing::WithParamInterface<BotMarkCase> {};

TEST_P(LocationSaverLoaderBotMarkTest, a_restored_survivor_marks_the_scenes_bot_spawner_spawned) {
  // Added for this test only. The survivor components on it are what tell this enemy from the
  // zombie in the fixture.
  engine.Templates().Register("Enemy/Survivor", [](engine::GameObject& root) {
    root.Tag("Enemy");
    root.AddComponent<SurvivorMovementController>();
    root.AddComponent<SurvivorCharacterController>();
  });
  const BotMarkCase& c = GetParam();
  SaveObject enemy(c.restored, "Enemy", {4, 0, 4}, {1, 0, 0, 0}, {1, 1, 1}, TypeObject::Enemy);
  GP_PlayerPrefs::SetString("LocationSaveGhostForest", JsonHelper::ToJson(std::vector<SaveObject>{enemy}));
  // The object's name matters, not just its component: a spawner on an object called "Bots" stays
  // unmarked.
  auto* spawner = engine.CreateObject(c.spawnerNamed ? "BotSpawn" : "Bots")->AddComponent<BotSpawn>();
  // A bot far off in time: the spawner's own attempt never comes during the test.
  spawner->BotPrefabsArray = {BotPrefab{DifficultyType::Easy, "Bots/Survivor", 0, 1000, 999}};
  Saver();
  Frames(1);
  // Makes sure the enemy did come back; without this, the cases that expect no mark could pass
  // because nothing was restored.
  ASSERT_NE(engine::GameObject::Find(std::string(c.restored) + "(Clone)"), nullptr);
  EXPECT_EQ(spawner->spawned, c.spawned);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocationSaverLoaderBotMarkTest,
                         ::testing::ValuesIn(std::vector<BotMarkCase>{
                             {"a_survivor", "Survivor", true, true},
                             {"a_zombie", "Zombie", true, false},
                             {"a_spawner_by_another_name", "Survivor", false, false},
                         }),
                         vorlane::testing::CaseNames([](const BotMarkCase& c) {
                           return std::string(c.what);
                         }));

TEST_F(LocationSaverLoaderTest, a_zero_or_broken_stored_rotation_reads_as_none) {
  // Written by hand to hold rotations a normal save would not produce: all zeros in the first
  // tree, and length 2 in the second.
  GP_PlayerPrefs::SetString(
      "LocationSaveGhostForest",
      R"({"Items":[{"name":"PineTree","tag":"Resource","position":{"x":1,"y":0,"z":1},)"
      R"("rotation":{"x":0,"y":0,"z":0,"w":0},"scale":{"x":1,"y":1,"z":1},"typeObject":0},)"
      R"({"name":"PineTree","tag":"Resource","position":{"x":2,"y":0,"z":1},)"
      R"("rotation":{"x":0,"y":2,"z":0,"w":0},"scale":{"x":1,"y":1,"z":1},"typeObject":0}]})");
  Saver();
  Frames(1);
  auto trees = engine::GameObject::FindAllWithTag("Resource");
  ASSERT_EQ(trees.size(), 2u);
  const glm::quat first = trees[0]->transform().Rotation();
  // A zero quaternion has no direction to normalise, so it becomes the identity with w = 1.
  EXPECT_FLOAT_EQ(first.w, 1.0f);
  const glm::quat second = trees[1]->transform().Rotation();
  // (0, 2, 0, 0) divided by its length 2 gives y = 1, a half turn about the vertical axis.
  EXPECT_FLOAT_EQ(second.y, 1.0f) << "a rotation of another length is normalised";
}

// ---- Damaged and early values

struct DamagedCase {
  const char* what;
  GenResources kind;
  const char* value;
};

class LocationSaverLoaderDamagedTest : public LocationSaverLoaderTest,
                                       public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(LocationSaverLoaderDamagedTest, counts_as_no_state_and_the_scene_stays_as_built) {
  const DamagedCase& c = GetParam();
  const bool dynamic = c.kind == GenResources::AfterMoving;
  const std::string key = dynamic ? "LocationDynDataSave" : "LocationSaveGhostForest";
  GP_PlayerPrefs::SetString(key, c.value);
  // The owner matches the current location and difficulty, so only the damaged value can be why
  // nothing loads.
  if (dynamic) GP_PlayerPrefs::SetString("nameDynLocation", "GhostForestEasy");
  Tagged("PineTree", "Resource", {1, 0, 2});
  LocationSaverLoader* saver = Saver(c.kind);
  // Asked before the first frame; the frame below must then leave the scene alone.
  EXPECT_FALSE(saver->Loaded());
  Frames(1);
  EXPECT_TRUE(saver->isLoaded) << "the begin step still ends loaded";
  EXPECT_NE(engine::GameObject::Find("PineTree"), nullptr) << "nothing was cleared";
  // An empty value is treated as no state, so a log line is not required for it.
  if (*c.value != 0) {
    EXPECT_TRUE(Logged(key)) << "the damaged value is logged with its key";
  }
  // Saving works again because the first frame ended as loaded. The one record is the tree built
  // above, and it replaces the damaged text.
  saver->SaveLocation();
  auto records = JsonHelper::FromJson<SaveObject>(Stored(key));
  ASSERT_TRUE(records);
  EXPECT_EQ(records->size(), 1u) << "the next save writes the scene as it stands";
}

// Covers text cut off in the middle, "Items" that is not an array, an array without the object
// around it, plain text, and an empty value whose owner still matches.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocationSaverLoaderDamagedTest,
    ::testing::Values(DamagedCase{"not_json", GenResources::None, "{\"Items\":[{\"name\":"},
                      DamagedCase{"no_items_array", GenResources::None, "{\"Items\":5}"},
                      DamagedCase{"a_bare_array", GenResources::None, "[]"},
                      DamagedCase{"generated_not_json", GenResources::AfterMoving, "garbage"},
                      DamagedCase{"generated_empty_with_its_owner", GenResources::AfterMoving, ""}),
    vorlane::testing::CaseNames([](const DamagedCase& c) { return std::string(c.what); }));

TEST_F(LocationSaverLoaderTest, a_pause_before_the_restore_keeps_the_stored_state) {
  const std::string stored =
      JsonHelper::ToJson(std::vector<SaveObject>{Record("PineTree", "Resource", TypeObject::Resource)});
  GP_PlayerPrefs::SetString("LocationSaveGhostForest", stored);
  Tagged("PineTree", "Resource", {1, 0, 2});
  // The scene has two trees and the stored state one, so a save made too early would change the
  // text.
  Tagged("PineTree", "Resource", {4, 0, 2});
  LocationSaverLoader* saver = Saver();
  // A pause saves the location. Before the restore the scene is still as built, and saving it
  // would overwrite the last visit.
  engine.Pause(true);  // before the first frame
  EXPECT_EQ(Stored(), stored);
  engine.Pause(false);
  Frames(1);
  // Both scene trees were cleared and the stored one was made, so the stored state did win.
  EXPECT_EQ(engine::GameObject::FindAllWithTag("Resource").size(), 1u);
  // A new tree makes the scene differ from the stored text, so the next pause has something to
  // change.
  Tagged("PineTree", "Resource", {8, 0, 2});
  engine.Pause(true);
  EXPECT_NE(Stored(), stored) << "once restored, a pause saves";
  (void)saver;
}

TEST_F(LocationSaverLoaderTest, a_save_with_a_scene_name_writes_first_then_loads_that_scene) {
  engine.Scenes().Register("Locations", [](engine::Engine&) {});
  LocationSaverLoader* saver = Saver();
  Frames(1);
  saver->SaveLocation("Locations");
  // Read before the next frame runs, so the write does not wait for the scene change.
  EXPECT_EQ(Stored(), R"({"Items":[]})");
  Frames(1);
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "Locations");
}

TEST_F(LocationSaverLoaderTest, an_early_save_with_a_scene_name_still_loads_the_scene) {
  engine.Scenes().Register("Locations", [](engine::Engine&) {});
  GP_PlayerPrefs::SetString("LocationSaveGhostForest", R"({"Items":[]})");
  LocationSaverLoader* saver = Saver();
  // No frame has run, so the restore is still to come. The request to change scene must be
  // honoured all the same, or the player would stay where they are.
  saver->SaveLocation("Locations");
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "Locations");
  EXPECT_EQ(Stored(), R"({"Items":[]})");
}

// ---- Death

TEST_F(LocationSaverLoaderTest, after_a_death_the_carried_collections_are_dropped_at_creation) {
  engine.CreateObject("InventoryMain");
  // The flag has to be set before the saver exists, since it is read at creation.
  PlayerPrefsX::SetBool("Die", true);
  Saver();
  // Already cleared with no frame run, so one death drops the collections once and not on each
  // later visit.
  EXPECT_FALSE(PlayerPrefsX::GetBool("Die"));
  EXPECT_TRUE(Logged("Delete Inventory After Die"));
}

// ---- Neighbour walls

TEST_F(LocationSaverLoaderTest, a_neighbour_wall_is_kept_by_its_unique_name_and_comes_back_broken) {
  // Both walls share the name "Wall" and the tag, so the unique name is all that tells their
  // records apart.
  const auto wall = [&](const std::string& uniqueName, glm::vec3 at) {
    auto* piece = Tagged("Wall", "Resource", at)->AddComponent<AnothersWallObject>();
    piece->UniqueName(uniqueName);
    return piece;
  };
  auto* saver = Saver();
  wall("wall_1", {1, 0, 0});
  AnothersWallObject* broken = wall("wall_2", {2, 0, 0});
  Frames(1);
  // Broken after the first frame, when the restore is over and a save is allowed.
  broken->IsBroken(true);
  saver->SaveLocation();
  const std::string stored = Stored();
  EXPECT_THAT(stored, HasSubstr(R"("uniqueName":"wall_2")"));
  EXPECT_THAT(stored, HasSubstr(R"("isBroken":true)"));

  Leave();
  // Both walls are built intact again, so a broken one can only come from its record.
  AnothersWallObject* intact = wall("wall_1", {1, 0, 0});
  AnothersWallObject* again = wall("wall_2", {2, 0, 0});
  Saver();
  Frames(1);
  EXPECT_TRUE(again->IsBroken());
  // The restored flag brings its effect with it: a broken wall can no longer be used.
  EXPECT_FALSE(again->canInteract);
  EXPECT_FALSE(intact->IsBroken());
  // Two walls mean that the records were applied to the scene's own objects; a wall made from a
  // record would raise the count.
  EXPECT_EQ(engine::FindObjectsOfType<AnothersWallObject>().size(), 2u) << "the walls stay, none is made";
}

// ---- Radios

TEST_F(LocationSaverLoaderTest, a_radio_is_kept_by_its_unique_name_and_a_repaired_one_comes_back_working) {
  const auto radio = [&](const std::string& uniqueName) {
    engine::GameObject* o = Tagged("Radio", "Untagged", {3, 0, 0});
    // The trigger goes on the object before the radio that works with it.
    o->AddComponent<Velkin::General::Trigger>();
    auto* piece = o->AddComponent<RadioObject>();
    piece->uniqueName(uniqueName);
    return piece;
  };
  auto* saver = Saver();
  RadioObject* repaired = radio("radio_1");
  radio("radio_2");
  Frames(1);
  // Radios start out broken, the reverse of the walls, so the change worth keeping is the repair.
  repaired->Repaired();
  saver->SaveLocation();
  const std::string stored = Stored();
  EXPECT_THAT(stored, HasSubstr(R"("uniqueName":"radio_1")"));
  // The radio nobody touched is written as well, with its broken state.
  EXPECT_THAT(stored, HasSubstr(R"("uniqueName":"radio_2")"));

  Leave();
  // A fresh radio is broken, so finding it working after the frame proves that the record was
  // applied.
  RadioObject* again = radio("radio_1");
  RadioObject* still = radio("radio_2");
  Saver();
  Frames(1);
  EXPECT_FALSE(again->IsBroken()) << "its repair is kept";
  EXPECT_TRUE(still->IsBroken());
  EXPECT_EQ(engine::FindObjectsOfType<RadioObject>().size(), 2u) << "the radios stay, none is made";
}

}  // namespace
