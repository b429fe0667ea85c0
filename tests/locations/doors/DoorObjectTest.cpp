// The door's open and closed states: tags, obstacle, interaction, the flags the location save
// sets on restore, the boss fight its opening starts and the clip of its closing.
#include <gtest/gtest.h>

#include "characters/Enemies/BossFight.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/navigation/NavObstacle.h"
#include "locations/doors/DoorObject.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

class CountedFight : public BossFight {
 public:
  void StartFight() override { ++starts; }
  int starts = 0;
};

class DoorObjectTest : public vorlane::testing::EngineFixture {
 protected:
  DoorObject* Door() {
    engine::GameObject* o = engine.CreateObject("Door");
    o->Tag("Untagged");
    obstacle = o->AddComponent<engine::NavObstacle>();
    cover = engine.CreateObject("Cover");
    auto* door = o->AddComponent<DoorObject>();
    door->MeshObstracle = obstacle;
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
  Frames(55);
  EXPECT_FALSE(door->IsOpen());
  Frames(10);
  EXPECT_TRUE(door->IsOpen());
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen");
  EXPECT_FALSE(door->canInteract);
  EXPECT_FALSE(obstacle->Enabled());
  EXPECT_FALSE(cover->ActiveSelf()) << "the room behind shows";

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
  Frames(90);
  EXPECT_FALSE(door->IsOpen());
  door->Repaired();
  EXPECT_TRUE(door->IsOpen());
  EXPECT_TRUE(door->IsBroken()) << "a repair opens the door and leaves its flag";
}

TEST_F(DoorObjectTest, setting_open_opens_silently_and_clearing_it_only_clears_the_flag) {
  DoorObject* door = Door();
  door->IsOpen(true);
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen");
  door->IsOpen(false);
  EXPECT_FALSE(door->IsOpen());
  EXPECT_EQ(door->gameObject().Tag(), "DoorOpen") << "the door stays open on screen";
}

TEST_F(DoorObjectTest, opening_with_sound_starts_the_boss_fight_and_the_silent_opening_does_not) {
  DoorObject* silent = Door();
  auto* quiet = silent->gameObject().AddComponent<CountedFight>();
  silent->OpenDoorNoSound();
  EXPECT_TRUE(silent->IsOpen());
  EXPECT_EQ(quiet->starts, 0);
  silent->IsOpen(true);
  EXPECT_EQ(quiet->starts, 0) << "a restored open door starts no fight";

  DoorObject* door = Door();
  auto* fight = door->gameObject().AddComponent<CountedFight>();
  door->OpenDoor();
  door->OpenDoor();
  EXPECT_EQ(fight->starts, 1) << "an open door does not open again";
  door->CloseDoor();
  door->OpenDoor();
  EXPECT_EQ(fight->starts, 2) << "one fight start per opening";
}

TEST_F(DoorObjectTest, closing_plays_the_close_clip) {
  DoorObject* door = Door();
  auto* animation = door->gameObject().AddComponent<engine::Animation>();
  animation->clips.resize(2);
  animation->clips[0].name = "Open";
  animation->clips[1].name = "Close12";
  door->CloseDoor();
  EXPECT_FALSE(animation->IsPlaying("Close12")) << "nothing when already closed";
  door->OpenDoor();
  door->CloseDoor();
  EXPECT_TRUE(animation->IsPlaying("Close12"));
}

}  // namespace
