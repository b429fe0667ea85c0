// The door's open and closed states: tags, obstacle, interaction, and the flags the location
// save sets on restore.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/navigation/NavObstacle.h"
#include "locations/DoorObject.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Door() wires a door to a navigation obstacle and a cover object, so a test can follow tag,
// blocking and the hidden room together.
class DoorObjectTest : public vorlane::testing::EngineFixture {
 protected:
  DoorObject* Door() {
    engine::GameObject* o = engine.CreateObject("Door");
    // The tag starts as "Untagged", so reading "Resource" later shows that the door set it itself.
    o->Tag("Untagged");
    obstacle = o->AddComponent<engine::NavObstacle>();
    cover = engine.CreateObject("Cover");
    auto* door = o->AddComponent<DoorObject>();
    door->MeshObstracle = obstacle;
    // The null entry makes opening walk a list with an empty place in it.
    door->hiddenRoomObjects = {cover, nullptr};
    return door;
  }

  platform::fakes::PlatformTestServices services;
  engine::NavObstacle* obstacle = nullptr;
  engine::GameObject* cover = nullptr;
};

TEST_F(DoorObjectTest, a_door_starts_closed_and_a_use_opens_it_a_second_later) {
  DoorObject* door = Door();
  EXPECT_EQ(door->gameObject().Tag(), "Resource");
  door->ApplyIteraction();
  door->ApplyIteraction();  // a second use while the first waits opens once
  // Frames run at 60 a second here: 55 are about 0.92 s and 65 about 1.08 s, so the two checks
  // close in on the one-second delay from both sides.
  Frames(55);
  EXPECT_FALSE(door->IsOpen());
  Frames(10);
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen");
  EXPECT_FALSE(door->canInteract);
  EXPECT_FALSE(obstacle->Enabled());
  EXPECT_FALSE(cover->ActiveSelf()) << "the room behind shows";

  // Closing has no delay; no frame runs before the checks.
  door->CloseDoor();
  EXPECT_FALSE(door->IsOpen());
  EXPECT_EQ(door->gameObject().Tag(), "Resource");
  EXPECT_TRUE(door->canInteract);
  EXPECT_TRUE(obstacle->Enabled());
}

TEST_F(DoorObjectTest, a_broken_door_does_not_open_on_use) {
  DoorObject* door = Door();
  door->IsBroken(true);
  door->ApplyIteraction();
  // 90 frames are 1.5 s, well past the delay a working door needs.
  Frames(90);
  EXPECT_FALSE(door->IsOpen());
  door->Repaired();
  EXPECT_TRUE(door->IsOpen());
  EXPECT_TRUE(door->IsBroken()) << "a repair opens the door and leaves its flag";
}

TEST_F(DoorObjectTest, setting_open_opens_silently_and_clearing_it_only_clears_the_flag) {
  DoorObject* door = Door();
  // The setter skips the delay as well, which a restore relies on.
  door->IsOpen(true);
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen");
  door->IsOpen(false);
  EXPECT_FALSE(door->IsOpen());
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen") << "the door stays open on screen";
}

}  // namespace
