// The emergency exit opens its key-card door for the player's own collider only.
#include <gtest/gtest.h>

#include "engine/Contact.h"
#include "engine/GameObject.h"
#include "locations/doors/CardAccessObject.h"
#include "locations/exits/EmergencyExit.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Hands contacts straight to an exit tied to a closed card door and looks whether the door opened.
// The player carries the tag, its hand is a child object without one, and the zombie is tagged as
// an enemy, so each stands for one kind of visitor.
class EmergencyExitTest : public vorlane::testing::EngineFixture {
 protected:
  EmergencyExitTest() {
    player = engine.CreateObject("Player");
    player->Tag("Player");
    hand = engine.CreateObject("Hand", player);
    zombie = engine.CreateObject("Zombie");
    zombie->Tag("Enemy");
    door = engine.CreateObject("CardDoor")->AddComponent<CardAccessObject>();
    exit = engine.CreateObject("EmergencyExit")->AddComponent<EmergencyExit>();
    exit->cardAccessObject = door;
    Frames(1);
  }
  // The frame after the contact gives the door time to act before it is checked.
  void Enter(engine::GameObject* who) {
    exit->OnContactEnter(engine::Contact{who, nullptr, true});
    Frames(1);
  }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* player = nullptr;
  engine::GameObject* hand = nullptr;
  engine::GameObject* zombie = nullptr;
  CardAccessObject* door = nullptr;
  EmergencyExit* exit = nullptr;
};

TEST_F(EmergencyExitTest, the_player_opens_the_card_door_without_a_card) {
  ASSERT_FALSE(door->IsOpen());
  Enter(player);
  EXPECT_TRUE(door->IsOpen());
  // Entering again must not work as a switch that shuts the door.
  Enter(player);
  EXPECT_TRUE(door->IsOpen()) << "an open door stays open";
}

TEST_F(EmergencyExitTest, a_part_of_the_player_or_anyone_else_leaves_the_door_shut) {
  Enter(hand);
  Enter(zombie);
  EXPECT_FALSE(door->IsOpen());
}

TEST_F(EmergencyExitTest, an_exit_without_a_door_does_nothing) {
  // The door still exists but is no longer tied to the exit, so the contact must neither crash nor
  // reach it.
  exit->cardAccessObject = nullptr;
  Enter(player);
  EXPECT_FALSE(door->IsOpen());
}

}  // namespace
