// The raiders' countdown at home: from the marker's stamp to three raiders, the raid won by the
// player's death, and the report once the player is revived.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "building/manager/BuildingAssistant.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "hud/Status.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/windows/UIWindow.h"
#include "locations/home/LocationRaiderManager.h"
#include "quests/AttackDialog.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Sets up what a raid touches: the game state, the death popup, the report window and a raider
// template. Tests write a stamp, create the manager, let time run, and use the popup as the sign
// of the player's death and revival. The manager reads the stamp in its first frame, so Stamp must
// come before Manager.
class LocationRaiderManagerTest : public vorlane::testing::EngineFixture {
 protected:
  LocationRaiderManagerTest() {
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    hud = engine.CreateObject("Canvas")->AddComponent<Status>();
    hud->deathPopUp = popup = engine.CreateObject("DeathPopup", &hud->gameObject());
    // Inactive means the player is alive; activating it later stands for a death.
    popup->SetActive(false);
    auto* manager =
        engine.CreateObject("InventoryManager")->AddComponent<Velkin::Pallimor::InventoryManager>();
    engine::GameObject* reportWindow = engine.CreateObject("AttackDialog");
    reportWindow->AddComponent<Velkin::General::UI::UIWindow>();
    report = reportWindow->AddComponent<Tessaro::Inventory::AttackDialog>();
    manager->attackDialog = report;
    engine.CreateObject("Building")->AddComponent<BuildingAssistant>();
    engine.Templates().Register("Bots/Raider", [](engine::GameObject& root) { root.Tag("Enemy"); });
    // A known starting value, so that the change to 60 after a won raid can be seen.
    GP_PlayerPrefs::SetInt("RaiderStatus", 40);
  }
  // Writes a start time that lies age in the past on the test clock, so hours of marching need no
  // waiting.
  void Stamp(std::chrono::seconds age) {
    GameManager::WriteTimestamp(LocationRaiderManager::kStampKey, services.Get().Clock().LocalNow() - age);
  }
  LocationRaiderManager* Manager() {
    engine::GameObject* o = engine.CreateObject("RaiderManager");
    auto* manager = o->AddComponent<LocationRaiderManager>();
    manager->RaiderTemplate = "Bots/Raider";
    // One point more than there are raiders, which shows that the number of raiders does not
    // follow the number of points.
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* point = engine.CreateObject("Point" + std::to_string(i));
      point->transform().Position({static_cast<float>(i) * 3, 0, 5});
      manager->SpawnPoints.emplace_back(point);
    }
    // Kept as a Ref because the manager may remove itself, after which the returned pointer must
    // not be used.
    object = o;
    // Just long enough to start the manager without using up noticeable countdown time.
    Frames(1, 0.001f);
    return manager;
  }
  // Runs in steps of 0.1 s, because a single long frame lowers the countdown by no more than one
  // second. Rounding protects against a product such as 1.9 * 10 landing just under 19 and losing
  // a frame.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 10)), 0.1f); }

  platform::fakes::PlatformTestServices services;
  GameManager* game = nullptr;
  Status* hud = nullptr;
  engine::GameObject* popup = nullptr;
  Tessaro::Inventory::AttackDialog* report = nullptr;
  engine::Ref<engine::GameObject> object;
};

TEST_F(LocationRaiderManagerTest,
       a_stamp_one_second_short_of_the_march_spawns_after_a_little_over_two_seconds) {
  Stamp(std::chrono::seconds(10799));
  LocationRaiderManager* manager = Manager();
  // Three hours are 10800 s, less the 10799 already gone.
  EXPECT_EQ(manager->RaiderFloatSeconds, 1);
  Seconds(1.9f);
  EXPECT_TRUE(manager->raiders.empty());
  Seconds(0.5f);
  ASSERT_EQ(manager->raiders.size(), 3u) << "the first three points";
  // The third point, index 2, lies at x = 2 * 3.
  EXPECT_EQ(manager->raiders[2]->transform().Position(), glm::vec3(6, 0, 5));
  EXPECT_EQ(manager->raiders[0]->Parent(), &manager->gameObject());
  EXPECT_FALSE(manager->waitingForRaiders);
}

// 10800 - 14400 leaves -3600. A countdown already below zero must still end in a spawn, and only
// after about a second, not in the first frame.
TEST_F(LocationRaiderManagerTest, a_march_over_three_hours_old_spawns_after_about_a_second) {
  Stamp(std::chrono::hours(4));
  LocationRaiderManager* manager = Manager();
  EXPECT_LT(manager->RaiderFloatSeconds, 0);
  Seconds(0.5f);
  EXPECT_TRUE(manager->raiders.empty());
  Seconds(1);
  EXPECT_EQ(manager->raiders.size(), 3u);
}

// Guards against a stall eating up the march: three seconds pass in one frame, but at most one is
// taken off.
TEST_F(LocationRaiderManagerTest, a_long_frame_lowers_the_countdown_by_one_second_only) {
  Stamp(std::chrono::seconds(0));
  LocationRaiderManager* manager = Manager();
  const int32_t before = manager->RaiderFloatSeconds;
  Frames(1, 3.0f);
  EXPECT_GE(manager->RaiderFloatSeconds, before - 1);
}

// Both cases end with the manager removing itself, but a stamp that cannot be read is also logged,
// and its key is left in the preferences.
TEST_F(LocationRaiderManagerTest, without_a_march_or_with_a_damaged_stamp_the_manager_goes) {
  Manager();
  Frames(1);
  EXPECT_FALSE(object);
  GP_PlayerPrefs::SetString(LocationRaiderManager::kStampKey, "soon");
  Manager();
  Frames(1);
  EXPECT_FALSE(object);
  EXPECT_TRUE(GP_PlayerPrefs::HasKey(LocationRaiderManager::kStampKey))
      << "the marker would never write it again";
  EXPECT_TRUE(services.LogLines().Contains("RaideriesIsComming"));
}

// With a fresh stamp nearly three hours remain, so this death is not the raiders' doing: stamp,
// status and manager must all survive it.
TEST_F(LocationRaiderManagerTest, a_death_before_the_raiders_came_changes_nothing) {
  Stamp(std::chrono::seconds(0));
  Manager();
  popup->SetActive(true);
  Seconds(2);
  EXPECT_TRUE(GP_PlayerPrefs::HasKey(LocationRaiderManager::kStampKey));
  EXPECT_EQ(GP_PlayerPrefs::GetInt("RaiderStatus"), 40);
  EXPECT_TRUE(object);
}

// Runs in two stages. The death clears the stamp, raises the status from 40 to 60 and sends the
// raiders away within a frame; the report waits until the popup closes, and the manager leaves
// only after showing it.
TEST_F(LocationRaiderManagerTest,
       a_death_with_the_raiders_there_wins_the_raid_and_the_report_follows_the_revival) {
  Stamp(std::chrono::hours(4));
  LocationRaiderManager* manager = Manager();
  Seconds(1.5f);
  ASSERT_EQ(manager->raiders.size(), 3u);
  engine::Ref<engine::GameObject> raider = manager->raiders[0].Get();
  // Needed for the report to appear at all, since a raid with an empty list shows none.
  game->raiderItems = {Tessaro::Inventory::ItemsLooting{}};  // what the raiders will carry off
  popup->SetActive(true);
  Frames(1);
  EXPECT_FALSE(GP_PlayerPrefs::HasKey(LocationRaiderManager::kStampKey));
  EXPECT_EQ(GP_PlayerPrefs::GetInt("RaiderStatus"), 60);
  EXPECT_FALSE(raider) << "the raiders leave at once";
  EXPECT_TRUE(BuildingAssistant::IsRaiderAttackPassed());
  Seconds(1);
  EXPECT_EQ(report->shown, 0) << "not while the player is dead";
  popup->SetActive(false);
  Frames(2);
  EXPECT_EQ(report->shown, 1);
  EXPECT_FALSE(object);
}

// Goes through the same death and revival, but raiderItems stays empty. The manager's removal is
// tied to the report, so without one it is still there a second later.
TEST_F(LocationRaiderManagerTest, a_raid_that_took_nothing_shows_no_report_and_the_manager_stays) {
  Stamp(std::chrono::hours(4));
  Manager();
  Seconds(1.5f);
  popup->SetActive(true);
  Frames(1);
  popup->SetActive(false);
  Seconds(1);
  EXPECT_EQ(report->shown, 0);
  EXPECT_TRUE(object);
}

}  // namespace
