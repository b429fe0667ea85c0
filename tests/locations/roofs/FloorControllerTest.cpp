// The storeys of a two-storey building switched by the stairs volumes.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "locations/roofs/Floor1Trigger.h"
#include "locations/roofs/Floor2Trigger.h"
#include "locations/roofs/FloorController.h"
#include "support/EngineFixture.h"

namespace {

// Sends stairs contacts to triggers that hold no link to a building; they find it through
// FloorController::Instance(), which the first controller to begin takes and which is null again
// after that building is removed. A frame has to pass after Building before the instance and the
// starting storeys are in place.
class FloorControllerTest : public vorlane::testing::EngineFixture {
 protected:
  FloorControllerTest() {
    player = engine.CreateObject("Player");
    player->Tag("Player");
    stranger = engine.CreateObject("Zombie");
  }
  FloorController* Building(const std::string& name) {
    auto* object = engine.CreateObject(name);
    // The storeys are assigned while the object is inactive, because the controller needs both
    // when it begins and shows only the first.
    object->SetActive(false);
    auto* floors = object->AddComponent<FloorController>();
    floors->Floor1 = engine.CreateObject(name + "1", object);
    floors->Floor2 = engine.CreateObject(name + "2", object);
    object->SetActive(true);
    return floors;
  }
  template <class Trigger>
  void Stairs(engine::GameObject* who) {
    // A new trigger for each call, used before any frame has run for it, so the handler cannot
    // depend on a begin step of its own.
    auto* trigger = engine.CreateObject("Stairs")->AddComponent<Trigger>();
    trigger->OnContactEnter(engine::Contact{who, nullptr, true});
  }

  engine::GameObject* player = nullptr;
  engine::GameObject* stranger = nullptr;
};

TEST_F(FloorControllerTest, the_stairs_switch_the_storeys_of_the_first_building_that_began) {
  FloorController* house = Building("House");
  FloorController* other = Building("Other");
  Frames(1);
  EXPECT_EQ(FloorController::Instance(), house);
  EXPECT_TRUE(house->Floor1->ActiveSelf());
  EXPECT_FALSE(house->Floor2->ActiveSelf());
  Stairs<Floor1Trigger>(player);
  EXPECT_TRUE(house->Floor1->ActiveSelf()) << "the storey already shown: nothing changes";
  EXPECT_FALSE(house->Floor2->ActiveSelf());
  Stairs<Floor2Trigger>(stranger);
  EXPECT_FALSE(house->Floor2->ActiveSelf()) << "only the player counts";
  Stairs<Floor2Trigger>(player);
  EXPECT_FALSE(house->Floor1->ActiveSelf());
  EXPECT_TRUE(house->Floor2->ActiveSelf());
  // Hidden by its own begin step: a controller that is not the instance still sets its starting
  // storeys, but the stairs do not reach it.
  EXPECT_FALSE(other->Floor2->ActiveSelf());
  Stairs<Floor1Trigger>(player);
  EXPECT_TRUE(house->Floor1->ActiveSelf());
  EXPECT_FALSE(house->Floor2->ActiveSelf());
}

TEST_F(FloorControllerTest, stairs_without_a_living_storey_controller_do_nothing) {
  // No controller has begun yet. No check follows, since returning from the call is the whole
  // expectation, as it is for the two calls at the end.
  Stairs<Floor2Trigger>(player);
  FloorController* house = Building("House");
  Frames(1);
  engine::Remove(&house->gameObject());
  // The removal is given a frame to finish before the instance is read.
  Frames(1);
  EXPECT_EQ(FloorController::Instance(), nullptr);
  Stairs<Floor2Trigger>(player);
  Stairs<Floor1Trigger>(player);
}

}  // namespace
