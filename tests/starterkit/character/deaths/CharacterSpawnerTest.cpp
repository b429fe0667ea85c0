// The kit spawner: one player character, its record loaded unless every round starts afresh,
// and its starter items only when no record was loaded.
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "starterkit/character/deaths/CharacterSpawner.h"
#include "starterkit/character/deaths/CharacterStarterItem.h"
#include "starterkit/character/inventory/CharacterInventory.h"
#include "starterkit/game/PlayerManagerKR.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

class CharacterSpawnerTest : public EngineFixture {
 protected:
  // The item table has to be in the scene before a hero is spawned, because the starter items are
  // given by their numbers in it. The point is off the origin so that a hero left at the default
  // position would be noticed.
  CharacterSpawnerTest() {
    UseShippedContent(engine);
    engine.Templates().Instantiate("Kit/ItemManager");
    auto* point = engine.CreateObject("SpawnPoint");
    point->transform().Position({1, 0, 2});
    spawner = point->AddComponent<CharacterSpawner>();
  }
  platform::fakes::PlatformTestServices services;
  CharacterSpawner* spawner = nullptr;
};

// The setting is stored as the text True, not as a number. The starter axe, item 0, is counted
// only after a frame, while the object, its position and the log line are there as soon as Spawn
// returns.
TEST_F(CharacterSpawnerTest, a_spawned_hero_is_the_player_root_at_the_point_with_its_starter_axe) {
  GP_PlayerPrefs::SetString("ResetEveryRound", "True");
  auto* hero = spawner->Spawn("Kit/Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_NE(hero->GetComponent<PlayerManagerKR>(), nullptr);
  EXPECT_EQ(hero->transform().Position(), glm::vec3(1, 0, 2));
  EXPECT_TRUE(services.LogLines().Contains("Spawn Hero(Clone)"));
  Frames(1);
  EXPECT_EQ(hero->GetComponent<CharacterInventory>()->GetItemNum(0), 1);
}

// PlayerTemp names a character that was never saved, so the load finds nothing and must not switch
// the starter items off.
TEST_F(CharacterSpawnerTest, a_record_that_does_not_exist_leaves_the_starter_items_on) {
  GP_PlayerPrefs::SetString("PlayerTemp", "Hero");
  auto* hero = spawner->Spawn("Kit/Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->GetComponent<CharacterStarterItem>()->Active);
}

// A refused empty name must not count as the one player, or the spawn after it would fail too.
TEST_F(CharacterSpawnerTest, a_second_player_character_or_no_template_is_refused) {
  EXPECT_EQ(spawner->Spawn(""), nullptr);
  ASSERT_NE(spawner->Spawn("Kit/Hero"), nullptr);
  EXPECT_EQ(spawner->Spawn("Kit/Hero"), nullptr);
}

}  // namespace
}  // namespace vorlane::testing
