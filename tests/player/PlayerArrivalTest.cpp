// The arrival by motorcycle played through the vehicle template and the player's animator: a
// pushed and a driven arrival that end with the player's own arrival event, a location without
// the vehicle's path, the motorcycle parked after the bunker, and the footstep events.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "engine/resources/Resources.h"
#include "locations/LocationSettings.h"
#include "player/VehicleController.h"
#include "quests/TransportTrigger.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/player/PlayerRig.h"

namespace {

// Plays arrivals from the saved travel choice to the moment the player is free again. The
// constructor records a motorcycle as the transport and allows arriving; a test then lays a path
// or leaves it out, sets a preference, and makes the player last, since the arrival is under way
// after the first frame. While it runs, the player is a child of the vehicle's node, and the
// static arriving flag stays up until the player's side ends it. The footstep test shares the
// fixture but builds its own rig.
class PlayerArrivalTest : public vorlane::testing::EngineFixture {
 protected:
  PlayerArrivalTest() {
    engine.Module<engine::NavigationService>().UseScripted();
    registry = engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    registry->CanArrive = true;
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    manager->travelTransport = Transport::Moto;
    manager->travelTransportName = "Moto_1";
    // The flag is static and outlives a test, so it is cleared here to keep one test's arrival out
    // of the next.
    PlayerMainCharacterController::IsArriving(false);
  }
  // Lays a straight path of 6 along z that ends at the origin. Driving and walking get the same
  // time, so the duration holds for both kinds of arrival. Without this call the registry has no
  // path from the fixture.
  void Path(float seconds) {
    LocationSettings::TransportSettigns path;
    path.ArriveStartPosition = engine.CreateObject("ArriveStart");
    path.ArriveStartPosition->transform().Position({0, 0, -6});
    path.ArriveEndPosition = engine.CreateObject("ArriveEnd");
    path.ArriveEndPosition->transform().Position({0, 0, 0});
    path.ArriveDriveTime = seconds;
    path.ArriveWalkTime = seconds;
    registry->TransportTypes = {path};
  }
  // Starts the player at (5, 0, 5), off the path, so being seated or placed by the arrival is a
  // real change. The hook fills the vehicle table during creation, before the first frame looks
  // for a template.
  void Player() {
    vorlane::testing::PlayerRigSettings settings;
    settings.position = {5, 0, 5};
    settings.beforeCreation = [](engine::GameObject& avatar) {
      avatar.GetComponent<PlayerMainCharacterController>()->Vehicles = {{Transport::Moto, "Vehicles/Moto"}};
    };
    rig = vorlane::testing::MakePlayer(engine, settings);
  }
  // Looks the spawned copy up by name on each call and gives null when there is none.
  VehicleController* Vehicle() const {
    engine::GameObject* moto = engine::GameObject::Find("Moto(Clone)");
    return moto ? moto->GetComponent<VehicleController>() : nullptr;
  }

  platform::fakes::PlatformTestServices services;
  LocationSettings* registry = nullptr;
  GameManager* manager = nullptr;
  vorlane::testing::PlayerRig rig;
};

TEST_F(PlayerArrivalTest, a_pushed_arrival_ends_with_the_stop_and_the_players_arrival_event) {
  Path(1);
  // Must be set before the player is made, because the choice between pushing and driving is read
  // as the arrival begins.
  PlayerPrefsX::SetBool("WeDrive", false);
  Player();
  Frames(1);
  ASSERT_TRUE(PlayerMainCharacterController::IsArriving());
  VehicleController* moto = Vehicle();
  ASSERT_NE(moto, nullptr);
  EXPECT_EQ(rig.object->Parent(), moto->PlayerParentNode.Get()) << "seated";
  EXPECT_FALSE(rig.animator->GetBool("ArrivalHasFuel"));
  Frames(70);  // the push of 1 s, the stop
  EXPECT_TRUE(moto->animator->GetBool("PushCompleted"));
  EXPECT_TRUE(moto->NavObstacle->Enabled());
  // A stop anywhere within the vehicle's own arrival distance counts, so the position is not
  // compared for equality.
  EXPECT_TRUE(engine::math::Distance(moto->transform().Position(), {0, 0, 0}) <=
              VehicleController::kArrivedDistance);
  // The limit of 120 frames turns an arrival event that never comes into a failure instead of an
  // endless loop.
  ASSERT_TRUE(FramesUntil([] { return !PlayerMainCharacterController::IsArriving(); }, 120));
  EXPECT_EQ(rig.object->Parent(), nullptr) << "freed by its arrival event";
  EXPECT_EQ(moto->gameObject().GetComponent<Tessaro::Inventory::TransportTrigger>()->uniqueName, "Moto_1");
}

TEST_F(PlayerArrivalTest, a_driven_arrival_is_ended_by_the_players_drive_animation) {
  Path(2);
  PlayerPrefsX::SetBool("WeDrive", true);
  Player();
  Frames(1);
  ASSERT_TRUE(PlayerMainCharacterController::IsArriving());
  EXPECT_TRUE(rig.animator->GetBool("ArrivalHasFuel"));
  // Just past the 2 s ride, so the vehicle has covered its path while the player's animation still
  // runs.
  Frames(125);
  EXPECT_FALSE(Vehicle()->animator->GetBool("PushCompleted"));
  EXPECT_TRUE(PlayerMainCharacterController::IsArriving()) << "the drive animation is longer than the ride";
  ASSERT_TRUE(FramesUntil([] { return !PlayerMainCharacterController::IsArriving(); }, 60));
  EXPECT_EQ(rig.object->Parent(), nullptr);
}

TEST_F(PlayerArrivalTest, a_location_without_the_vehicles_path_frees_the_player_and_parks_the_vehicle) {
  // Path is not called, so the arrival starts, finds nowhere to ride, and has to let go of the
  // player within two more frames.
  Player();
  Frames(1);
  ASSERT_TRUE(PlayerMainCharacterController::IsArriving());
  Frames(2);
  EXPECT_FALSE(PlayerMainCharacterController::IsArriving());
  EXPECT_EQ(rig.object->Parent(), nullptr);
  ASSERT_NE(Vehicle(), nullptr);
  EXPECT_TRUE(Vehicle()->NavObstacle->Enabled());
}

TEST_F(PlayerArrivalTest, out_of_the_bunker_the_motorcycle_stands_parked_at_the_end_of_the_path) {
  Path(1);
  // Outranks the arrival: a path is laid and arriving is allowed, yet the flag stays down and the
  // vehicle is placed at the path's end.
  PlayerPrefsX::SetBool("BunkerEnter", true);
  Player();
  Frames(1);
  EXPECT_FALSE(PlayerMainCharacterController::IsArriving());
  VehicleController* moto = Vehicle();
  ASSERT_NE(moto, nullptr);
  EXPECT_TRUE(engine::math::Equal(moto->transform().Position(), {0, 0, 0}));
  // The path runs from z -6 to z 0, so its direction is (0, 0, 1); 0.99 leaves room for a turn of
  // about 8 degrees.
  EXPECT_GT(moto->transform().Forward().z, 0.99f) << "facing on along the path";
  EXPECT_TRUE(moto->NavObstacle->Enabled());
  EXPECT_EQ(rig.object->Parent(), nullptr);
}

TEST_F(PlayerArrivalTest, each_foot_event_plays_the_ground_step_at_a_tenth) {
  engine.Module<engine::Resources>().RegisterClip("Sounds/Step", 0.2f);
  vorlane::testing::PlayerRigSettings settings;
  // Added during creation, so the source is already on the avatar when the steps are played.
  settings.beforeCreation = [](engine::GameObject& avatar) { avatar.AddComponent<engine::AudioSource>(); };
  rig = vorlane::testing::MakePlayer(engine, settings);
  rig.controller->Audio.FootStepsGround = engine.Module<engine::Resources>().LoadClip("Sounds/Step");
  Frames(1);
  auto& recorder = *engine.Module<engine::Audio>().Recorder();
  // Drops whatever the first frame played, so the two events counted below come from the two foot
  // calls.
  recorder.Clear();
  rig.controller->FootR();
  rig.controller->FootL();
  const auto played = recorder.EventsOf("Step");
  ASSERT_EQ(played.size(), 2u);
  EXPECT_NEAR(played[0].volume, 0.1f, 1e-4f);
}

}  // namespace
