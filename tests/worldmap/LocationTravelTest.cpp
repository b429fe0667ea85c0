// The stand-in trip of the "Locations" scene: difficulty, on foot, and the loading scene.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "worldmap/LocationTravel.h"

namespace {

// Being a member of the derived class, services is built after the EngineFixture base and
// destroyed before it, anew for each test.
class LocationTravelTest : public vorlane::testing::EngineFixture {
 protected:
  platform::fakes::PlatformTestServices services;
};

TEST_F(LocationTravelTest, goes_on_foot_to_the_location_on_its_difficulty_through_the_loading_scene) {
  // An empty builder is enough here, as the test only asks which scene is active.
  engine.Scenes().Register("IntermediateScene", [](engine::Engine&) {});
  auto* game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
  // Starting on a vehicle makes the later check for None show that Travel resets the transport.
  game->travelTransport = Transport::Moto;
  auto* travel = engine.CreateObject("GhostForest Hard")->AddComponent<LocationTravel>();
  travel->location = "GhostForest";
  travel->difficulty = DifficultyType::Hard;
  Frames(1);
  ASSERT_TRUE(travel->HasMethod("Travel")) << "buttons reach it by name";
  travel->Travel();  // outside a frame the loading scene opens at once
  EXPECT_EQ(game->difficulty, DifficultyType::Hard);
  EXPECT_EQ(game->travelTransport, Transport::None);
  EXPECT_EQ(game->CurrentLocation, "GhostForest");
  // The destination waits in this key while the loading scene is the active one, so the two names
  // differ at this point.
  EXPECT_EQ(GP_PlayerPrefs::GetString("NameNextScene"), "GhostForest");
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "IntermediateScene");
}

// No GameManager is created, and the missing key shows that Travel stores no destination in that
// case.
TEST_F(LocationTravelTest, without_a_game_manager_nothing_happens) {
  auto* travel = engine.CreateObject("Button")->AddComponent<LocationTravel>();
  travel->location = "GhostForest";
  travel->Travel();
  EXPECT_FALSE(GP_PlayerPrefs::HasKey("NameNextScene"));
}

}  // namespace
