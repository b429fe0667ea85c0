/*
 * Checks what the preference store still holds after its database is closed and opened again. The
 * tests write through GP_PlayerPrefs, directly or by way of GameManager and PlayerPrefsX, call
 * Save, and read back after services.Reopen(). Beside the values they check the key lists, which
 * record the written names by type and are stored under keys of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/PlatformSqliteServices.h"

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

class StorePersistenceTest : public ::testing::Test {
 protected:
  platform::fakes::PlatformSqliteServices services;
};

TEST_F(StorePersistenceTest, the_players_numbers_and_the_key_lists_survive_a_reopened_store) {
  {
    // This engine and its objects are gone before the store reopens, so the second GameManager can
    // take its numbers from the store alone.
    engine::Engine engine;
    auto* game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    engine.Step(0);
    game->SaveGold(40);
    game->SaveLVL(6, true);
    game->ChangeFuel(Transport::Moto, 12.5f);
    game->Energy(30);
    game->AddBlueprintPoints(12, 3);
    PlayerPrefsX::SetVector3("RaidersVector3Position", {1, 2, 3});
    GP_PlayerPrefs::Save();
  }
  services.Reopen();

  engine::Engine engine;
  auto* game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
  engine.Step(0);
  EXPECT_EQ(game->gold(), 40);
  EXPECT_EQ(game->LVL(), 6);
  // No call above names points: the 4 is a by-product of the GameManager calls.
  EXPECT_EQ(game->points(), 4);
  EXPECT_EQ(game->GetFuel(Transport::Moto), 12.5f);
  EXPECT_EQ(game->Energy(), 30);
  ASSERT_EQ(game->blueprintPoints.size(), 1u);
  EXPECT_EQ(PlayerPrefsX::GetVector3("RaidersVector3Position"), PlayerPrefsX::Vector3(1, 2, 3));

  // Gold sits on the float list although whole numbers go in and come out.
  EXPECT_TRUE(Holds(GP_PlayerPrefs::ListOfKeyFloat(), "Gold"));
  EXPECT_TRUE(Holds(GP_PlayerPrefs::ListOfKeyFloat(), "FuelMoto"));
  EXPECT_TRUE(Holds(GP_PlayerPrefs::ListOfKeyInt(), "Points"));
  EXPECT_TRUE(Holds(GP_PlayerPrefs::ListOfKeyString(), "BlueprintPoints"));
  EXPECT_TRUE(Holds(GP_PlayerPrefs::ListOfKeyString(), "RaidersVector3Position"));
}

TEST_F(StorePersistenceTest, keys_written_once_stay_listed_when_the_app_dies_after_the_save) {
  GP_PlayerPrefs::SetInt("BossIsDead", 1);
  GP_PlayerPrefs::Save();
  services.Reopen();  // no later flush: as after a crash

  ASSERT_TRUE(GP_PlayerPrefs::HasKey("BossIsDead"));
  GP_PlayerPrefs::GetString("Anything");  // loads the lists
  EXPECT_TRUE(Holds(GP_PlayerPrefs::ListOfKeyInt(), "BossIsDead"))
      << "the lists on disk must match the values flushed with them";
}

TEST_F(StorePersistenceTest, delete_all_reaches_the_file) {
  GP_PlayerPrefs::SetInt("Gold", 1);
  GP_PlayerPrefs::Save();
  // No Save follows, so the deletion has to reach the database by itself.
  GP_PlayerPrefs::DeleteAll();
  services.Reopen();
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("Gold"));
  // The stored list must go too, or it would name keys that have no value.
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("_listOfKeyInt"));
}

}  // namespace
