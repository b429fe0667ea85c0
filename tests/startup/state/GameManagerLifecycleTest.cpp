/*
 * Follows GameManager through the life of the app: its start, scene switches, pause and quit, with
 * the store window, badges, names and terrain bundle in between. The first tests use an in-memory
 * store. The pause and quit tests use SQLite and reopen it, to prove that values were flushed. The
 * last group loads a home scene and emits an enemy's death, to check the watch that marks the home
 * cleared about eight seconds after arrival. Scenes are registered as builder functions, and
 * loading one takes effect as frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "characters/BaseCharacterController.h"
#include "characters/FaunaMovementController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "locations/LocationSettings.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "startup/state/GameManagerFixture.h"
#include "store/Store.h"
#include "support/CaseName.h"
#include "support/PlatformSqliteServices.h"
#include "support/inventory/TestItemContainer.h"

namespace {

using namespace std::chrono_literals;

class GameManagerLifecycleTest : public startup_testing::GameManagerFixture {
 protected:
  // These two scenes are empty; they exist so that a switch to TentTown, which goes through
  // IntermediateScene, has registered scenes to load.
  void SetUp() override {
    engine.Scenes().Register("IntermediateScene", [](engine::Engine&) {});
    engine.Scenes().Register("TentTown", [](engine::Engine&) {});
  }
};

TEST_F(GameManagerLifecycleTest, a_scene_with_a_second_manager_leaves_only_the_first_with_its_values) {
  GameManager& first = Start();
  first.SaveGold(40);
  // The scene's builder makes its own manager on loading, as happens when a scene that contains
  // one is visited again.
  engine.Scenes().Register(
      "WithManager", [](engine::Engine& e) { e.CreateObject("GameManager")->AddComponent<GameManager>(); });
  engine.Scenes().LoadScene("WithManager");
  Frames(2);

  const auto managers = engine.FindObjectsOfType<GameManager>(true);
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers.front(), &first);
  EXPECT_EQ(GameManager::Instance(), &first);
  EXPECT_EQ(first.gold(), 40);
  // Still 18 entries: the second manager neither added its scenes to the first one's list nor
  // emptied it.
  EXPECT_EQ(first.SceneOptionsList.size(), 18u);
}

TEST_F(GameManagerLifecycleTest,
       the_scene_list_holds_the_bundle_scenes_in_order_ending_with_a_cyrillic_name) {
  GameManager& manager = Start();
  ASSERT_EQ(manager.SceneOptionsList.size(), 18u);
  EXPECT_EQ(manager.SceneOptionsList.front().name, "Adventurer");
  EXPECT_EQ(manager.SceneOptionsList[9].name, "Level01");
  // The name starts with the Cyrillic letter U+0421, written as its two UTF-8 bytes. The literal
  // is split because a hex escape takes every hex digit that follows: unsplit, the "a" of "ar"
  // would become part of \xA1.
  EXPECT_EQ(manager.SceneOptionsList.back().name,
            "\xD0\xA1"
            "arAccident");
  for (const auto& scene : manager.SceneOptionsList) EXPECT_TRUE(scene.loadFromBundle) << scene.name;
}

TEST_F(GameManagerLifecycleTest,
       switching_scenes_saves_the_containers_stores_the_target_and_opens_the_loading_scene) {
  GameManager& manager = Start();
  auto* crate = engine.CreateObject("Crate");
  crate->AddComponent<vorlane::testing::TestItemContainer>()->items({nullptr, nullptr});
  auto* saver = crate->AddComponent<Tessaro::Inventory::ObjectSaverLoader>();
  Frames(1);
  saver->LoadBuiltObject("Crate 1");
  const std::string key = saver->saveName();
  // Anything written under this key so far is removed, so finding it again proves that LoadScene
  // saved the container.
  GP_PlayerPrefs::DeleteKey(key);
  manager.LoadScene("TentTown");
  // Checked before a frame runs: the containers must be saved inside the LoadScene call, while
  // their scene still exists.
  EXPECT_TRUE(GP_PlayerPrefs::HasKey(key)) << key;
  Frames(1);
  EXPECT_EQ(GP_PlayerPrefs::GetString("NameNextScene"), "TentTown");
  EXPECT_EQ(manager.CurrentLocation, "TentTown");
  // The target is not open yet. CurrentLocation and NameNextScene already say TentTown, while the
  // active scene is the loading scene in between.
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "IntermediateScene");
  EXPECT_EQ(GameManager::Instance(), &manager) << "the manager is kept across the switch";
}

class GameManagerHintsAtStartTest : public GameManagerLifecycleTest,
                                    public ::testing::WithParamInterface<int> {};

TEST_P(GameManagerHintsAtStartTest, level_three_or_more_marks_every_tutorial_hint_done_at_start) {
  const int level = GetParam();
  // The level is stored before Start, since the hints are marked while the manager starts.
  GP_PlayerPrefs::SetFloat("LVL", static_cast<float>(level));
  Start();
  const bool done = level >= 3;
  for (const char* flag : {"Hint_Joystic", "Hint_Building", "Hint_FirstCraft_AxePickaxe", "Hint_Auto",
                           "HintTwo", "HintThree", "HintFindBus"}) {
    EXPECT_EQ(PlayerPrefsX::GetBool(flag), done) << flag << " at level " << level;
  }
  // These hints are kept as plain integers, 1 for done, unlike the boolean flags above.
  for (const char* flag : {"Inventory_HintCraft_20", "Inventory_HintCraft_3", "Inventory_HintBox_TakeAll"}) {
    EXPECT_EQ(GP_PlayerPrefs::GetInt(flag, 0), done ? 1 : 0) << flag << " at level " << level;
  }
}

// 2 and 3 are the values on either side of the threshold.
INSTANTIATE_TEST_SUITE_P(Levels, GameManagerHintsAtStartTest, ::testing::Values(2, 3),
                         ::vorlane::testing::CaseNames([](int level) {
                           return "level " + std::to_string(level);
                         }));

TEST_F(GameManagerLifecycleTest, opening_the_store_twice_reuses_one_StoreMain_on_the_sections_tab) {
  GameManager& manager = Start();
  // Store sits on a child of the template's root, which is why it is looked up among the children
  // of StoreMain below.
  engine.Templates().Register("UI/StoreMain", [](engine::GameObject& root) {
    engine::GameObject::Create("Panel", &root)->AddComponent<Store>();
  });
  manager.OpenStore("hud", "coins");
  engine::GameObject* storeMain = engine::GameObject::Find("StoreMain");
  ASSERT_NE(storeMain, nullptr);
  auto* store = storeMain->GetComponentInChildren<Store>(true);
  EXPECT_EQ(store->currentCategory, 4);
  EXPECT_EQ(store->openedFrom, "hud");

  // The section's name picks the tab: coins gives 4, medicine 5, packs 0. The store pointer stays
  // usable over the later calls because the window is reused and not built again.
  manager.OpenStore("buy reanimator", "medicine");
  EXPECT_EQ(engine::GameObject::Find("StoreMain"), storeMain);
  EXPECT_EQ(store->currentCategory, 5);
  manager.OpenStore("map", "packs");
  EXPECT_EQ(store->currentCategory, 0);
}

TEST_F(GameManagerLifecycleTest, a_badge_is_empty_for_zero_and_shows_a_positive_number) {
  GameManager& manager = Start();
  auto* background = engine.CreateObject("Badge");
  auto* image = background->AddComponent<engine::Image>();
  // The number's object is a child of the badge's picture. UpdateCounter is given the child and
  // has to reach the parent's Image to show or hide it through its alpha.
  auto* counter = engine.CreateObject("Count", background);
  auto* label = counter->AddComponent<engine::Text>();

  manager.UpdateCounter(3, counter);
  EXPECT_EQ(label->text, "3");
  EXPECT_EQ(image->color.a, 1);
  manager.UpdateCounter(0, counter);
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(image->color.a, 0);
  // A null counter must be tolerated; there is nothing to check but that the call returns.
  manager.UpdateCounter(-2, nullptr);
}

TEST_F(GameManagerLifecycleTest, an_English_name_falls_back_to_its_key) {
  GameManager& manager = Start();
  // The slash in a key separates the levels of the table: "Items/Axe" is the entry Axe within
  // Items. A key with no entry comes back unchanged.
  ASSERT_TRUE(services.Get().Localisation().LoadTable("English", R"({"Items":{"Axe":"Axe of stone"}})"));
  EXPECT_EQ(manager.EnglishName("Items/Axe"), "Axe of stone");
  EXPECT_EQ(manager.EnglishName("Items/None"), "Items/None");
}

TEST_F(GameManagerLifecycleTest, a_terrain_bundle_is_kept_when_it_loads_and_left_empty_when_it_cannot) {
  GameManager& manager = Start();
  const auto folder = services.Get().Files().DataFolder();
  std::string error;
  // A bundle with no contents is enough, as the test looks at whether it loads and under which
  // name.
  ASSERT_TRUE(engine::BundleFile::WriteFile(folder / "terrain", {}, error)) << error;
  manager.StartRoutine(manager.LoadTerrainAssetBundle((folder / "terrain").string()));
  // The file is read on a worker thread: give it real time between frames.
  auto loaded = [&] {
    std::this_thread::sleep_for(1ms);
    return manager.AssetBundleTerrain != nullptr;
  };
  ASSERT_TRUE(FramesUntil(loaded, 2000));
  // The bundle is named after the file, without its folder.
  EXPECT_EQ(manager.AssetBundleTerrain->Name(), "terrain");

  // Cleared so that the bundle from the first load cannot be mistaken for a result of the second.
  manager.AssetBundleTerrain = nullptr;
  manager.StartRoutine(manager.LoadTerrainAssetBundle((folder / "missing").string()));
  // A failed load leaves the pointer null, just as it was before, so the pointer cannot show when
  // the attempt is over. The log line serves as the signal to wait for.
  auto failed = [&] {
    std::this_thread::sleep_for(1ms);
    return services.LogLines().Contains("Failed to load AssetBundle!");
  };
  ASSERT_TRUE(FramesUntil(failed, 2000));
  EXPECT_EQ(manager.AssetBundleTerrain, nullptr);
}

// ---- Pause and quit on the real store

class GameManagerLifecycleStoreTest : public ::testing::Test {
 protected:
  static std::int32_t Now() { return GameManager::CurrentDate(); }
  platform::fakes::PlatformSqliteServices services;
  engine::Engine engine;
};

TEST_F(GameManagerLifecycleStoreTest, pausing_and_resuming_each_stamp_the_time_and_flush) {
  engine.CreateObject("GameManager")->AddComponent<GameManager>();
  engine.Step(0);

  engine.Pause(true);
  // The fake clock moves only when told to, so reading it after the pause gives the same second
  // that was stamped.
  const std::int32_t paused = Now();
  // Reopening drops the current connection, so the value read next has to come from the database
  // and not from memory.
  services.Reopen();
  EXPECT_EQ(GP_PlayerPrefs::GetInt("TimeLastSaveDevice", 0), paused);

  services.Clock().Advance(90s);
  engine.Pause(false);
  services.Reopen();
  // Resuming writes a stamp of its own, 90 s later, in place of the one from the pause.
  EXPECT_EQ(GP_PlayerPrefs::GetInt("TimeLastSaveDevice", 0), paused + 90);
}

TEST_F(GameManagerLifecycleStoreTest, quitting_stores_the_clock_and_the_time_of_day_and_flushes) {
  auto* manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
  engine.Step(0);
  // 0.75 is exact in binary, so the stored value can be compared without a tolerance.
  manager->CurrentTimeOfDay(0.75f);
  const platform::DateTime localNow = platform::Current().Clock().LocalNow();

  engine.Quit();
  services.Reopen();

  EXPECT_EQ(GP_PlayerPrefs::GetFloat("LocalTime", 0), 0.75f);
  EXPECT_EQ(GP_PlayerPrefs::GetInt("TimeLastSaveDevice", 0), Now());
  EXPECT_EQ(GameManager::ReadTimestamp("sysString", platform::DateTime()), localNow);
  // The same moment checked as raw text: the decimal form of its binary value, local kind
  // included.
  EXPECT_EQ(GP_PlayerPrefs::GetString("sysString"),
            platform::culture::FormatInt(localNow.ToBinary(platform::Current().Device())));
}

// ---- Home-cleared watch

struct HomeCase {
  const char* title;
  int animals;
  int otherLiving;
  bool cleared;
};

class GameManagerHomeClearedTest : public GameManagerLifecycleTest,
                                   public ::testing::WithParamInterface<HomeCase> {
 protected:
  // The home with its registry, the enemy that will die, the animals and other enemies.
  void BuildHome(int animals, int others) {
    // This registers a builder and creates nothing yet: the characters appear when Level01 is
    // loaded, and dying is set at that point. Calling BuildHome again replaces the builder for the
    // next visit. The counts are captured by value because the builder runs after this function
    // has returned.
    engine.Scenes().Register("Level01", [this, animals, others](engine::Engine& e) {
      e.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
      // Each character joins the registry at its first frame.
      auto add = [&](const char* name, bool animal) {
        auto* object = e.CreateObject(name);
        auto* character = object->AddComponent<BaseCharacterController>();
        if (animal) object->AddComponent<FaunaMovementController>();
        return character;
      };
      dying = add("Zombie", false);
      for (int i = 0; i < animals; ++i) add("RedDeer", true);
      for (int i = 0; i < others; ++i) add("Mutant", false);
    });
  }
  // Ten frames make a second. The product is rounded, not truncated, because 8.2f is slightly
  // below 8.2 and could otherwise lose a frame.
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 10)), 0.1f); }

  engine::Ref<BaseCharacterController> dying;
};

TEST_P(GameManagerHomeClearedTest, the_last_enemy_that_is_no_animal_marks_the_home_cleared) {
  const HomeCase& c = GetParam();
  GameManager& manager = Start();
  BuildHome(c.animals, c.otherLiving);
  engine.Scenes().LoadScene("Level01");
  // The watch counts the characters and starts listening for deaths after eight seconds; the extra
  // 0.2 s makes sure that this has happened.
  Seconds(8.2f);
  EXPECT_EQ(manager.RedDeerCount, c.animals);
  // Emitting the event stands in for a real death; the enemy's object remains in the scene while
  // the manager decides.
  dying->OnDeath.Emit();
  EXPECT_EQ(GP_PlayerPrefs::GetInt("HomesEnemiesWereKilled", 0), c.cleared ? 1 : 0) << c.title;
}

// In the first case three characters are present and two are animals, so the one left over is the
// dying enemy and the home is cleared. In the second a Mutant remains as well, so it is not.
const HomeCase kHomeCases[] = {
    {"the dying enemy and two animals", 2, 0, true},
    {"one more living enemy", 2, 1, false},
    {"only the dying enemy", 0, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, GameManagerHomeClearedTest, ::testing::ValuesIn(kHomeCases),
                         ::vorlane::testing::CaseNames([](const HomeCase& c) { return c.title; }));

TEST_F(GameManagerHomeClearedTest, a_death_before_eight_seconds_is_not_heard) {
  Start();
  BuildHome(0, 0);
  engine.Scenes().LoadScene("Level01");
  // Half a second short of the delay, so nobody is listening when the death is emitted, although
  // this enemy is the last one.
  Seconds(7.5f);
  dying->OnDeath.Emit();
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("HomesEnemiesWereKilled"));
}

TEST_F(GameManagerHomeClearedTest, a_home_already_cleared_starts_no_watch) {
  GameManager& manager = Start();
  GP_PlayerPrefs::SetInt("HomesEnemiesWereKilled", 1);
  // -1 is no possible count, so finding it unchanged shows that the animals were never counted.
  // The flag is set after Start, so it has to be looked up on the visit.
  manager.RedDeerCount = -1;
  BuildHome(2, 0);
  engine.Scenes().LoadScene("Level01");
  Seconds(9);
  EXPECT_EQ(manager.RedDeerCount, -1);
}

TEST_F(GameManagerHomeClearedTest, each_visit_counts_the_animals_afresh_and_leaving_early_watches_nothing) {
  GameManager& manager = Start();
  BuildHome(2, 1);
  engine.Scenes().LoadScene("Level01");
  Seconds(8.2f);
  BuildHome(1, 1);
  engine.Scenes().LoadScene("Level01");
  Seconds(8.2f);
  // 1 and not 3: the two animals of the first visit are not carried over.
  EXPECT_EQ(manager.RedDeerCount, 1);

  manager.RedDeerCount = -1;
  engine.Scenes().LoadScene("Level01");
  // Leaving after 2 s and waiting 8 more passes the moment when the watch would have begun. The
  // count staying at -1 shows that the pending wait ended with the scene.
  Seconds(2);
  engine.Scenes().LoadScene("TentTown");
  Seconds(8);
  EXPECT_EQ(manager.RedDeerCount, -1) << "the watch does not subscribe to another scene's characters";
}

}  // namespace
