// The arrival vehicle: a driven and a pushed arrival, an arrival time under a frame or below
// zero, and the transport's name on the parked vehicle's window.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavObstacle.h"
#include "player/VehicleController.h"
#include "quests/TransportTrigger.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/player/PlayerRig.h"

namespace {

class VehicleControllerTest : public vorlane::testing::EngineFixture {
 protected:
  // The components go on while the object is inactive and it is activated last, so whatever they
  // do on activation finds the animator, the obstacle and the trigger already beside them.
  VehicleControllerTest() {
    vorlane::testing::UseContentResources(engine);
    auto* object = engine.CreateObject("Moto");
    object->SetActive(false);
    animator = object->AddComponent<engine::Animator>();
    animator->ControllerPath("Vehicles/Moto");
    obstacle = object->AddComponent<engine::NavObstacle>();
    obstacle->Enabled(false);
    trigger = object->AddComponent<Tessaro::Inventory::TransportTrigger>();
    vehicle = object->AddComponent<VehicleController>();
    object->SetActive(true);
  }

  platform::fakes::PlatformTestServices services;
  engine::Animator* animator = nullptr;
  engine::NavObstacle* obstacle = nullptr;
  Tessaro::Inventory::TransportTrigger* trigger = nullptr;
  VehicleController* vehicle = nullptr;
};

TEST_F(VehicleControllerTest, a_driven_arrival_reaches_the_end_in_its_time_and_leaves_the_push_alone) {
  auto rig = vorlane::testing::MakePlayer(engine, glm::vec3{20, 0, 20});
  Frames(1);
  vehicle->Arrive({0, 0, 0}, {0, 0, 6}, 3, true);
  EXPECT_TRUE(animator->GetBool("Drive"));
  // The run covers 6 units in 3 s, so 2 units a second: half the time puts z at 3. One frame moves
  // it about 0.033, and the tolerance of 0.11 allows for about three frames either way.
  Frames(90, 1.0f / 60.0f);  // 1.5 s
  EXPECT_NEAR(vehicle->transform().Position().z, 3, 0.11f);
  EXPECT_FALSE(obstacle->Enabled());
  // 90 + 92 frames make about 3.03 s, two frames past the arrival time, so the end and what
  // follows it are both due.
  Frames(92, 1.0f / 60.0f);
  EXPECT_NEAR(vehicle->transform().Position().z, 6, 0.1f);
  EXPECT_TRUE(obstacle->Enabled());
  EXPECT_FALSE(animator->GetBool("PushCompleted"));
  EXPECT_FALSE(rig.animator->GetBool("ArrivalStop"));
}

TEST_F(VehicleControllerTest, a_pushed_arrival_ends_with_push_completed_and_the_players_stop) {
  auto rig = vorlane::testing::MakePlayer(engine, glm::vec3{20, 0, 20});
  Frames(1);
  vehicle->Arrive({0, 0, 0}, {0, 0, 2}, 1, false);
  Frames(70);
  EXPECT_TRUE(animator->GetBool("PushCompleted"));
  EXPECT_TRUE(rig.animator->GetBool("ArrivalStop"));
  EXPECT_TRUE(obstacle->Enabled());
}

TEST_F(VehicleControllerTest, an_arrival_time_under_a_frame_or_below_zero_is_there_on_the_first_frame) {
  // One vehicle serves all three times. It is set back to the origin before each pass, since
  // otherwise the second and third would begin at x = 4 and the check could hold without any move.
  for (float time : {0.001f, 0.0f, -2.0f}) {
    vehicle->transform().Position({0, 0, 0});
    vehicle->Arrive({0, 0, 0}, {4, 0, 0}, time, true);
    Frames(1);
    EXPECT_NEAR(vehicle->transform().Position().x, 4, 1e-4f) << "time " << time;
    Frames(2);
  }
}

TEST_F(VehicleControllerTest, the_parked_vehicle_takes_the_transports_name) {
  auto* manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
  manager->travelTransportName = "Moto_7";
  // A second vehicle is built here because the fixture's own was activated before there was a
  // GameManager. The name has to be set on the manager before this one becomes active.
  auto* object = engine.CreateObject("Moto2");
  object->SetActive(false);
  auto* second = object->AddComponent<Tessaro::Inventory::TransportTrigger>();
  object->AddComponent<VehicleController>();
  object->SetActive(true);
  Frames(1);
  EXPECT_EQ(second->uniqueName, "Moto_7");
}

}  // namespace
