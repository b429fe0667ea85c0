// Roofs and their radar markers hiding while the player is in a room, rooms of one building
// sharing a condition, and the roof that goes for good.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "locations/roofs/HospitaleRoofController.h"
#include "locations/roofs/RoofCondition.h"
#include "locations/roofs/RoofController.h"
#include "locations/roofs/RoomController.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"
#include "worldmap/MapMarker.h"

namespace {

// Sends contacts straight to room volumes and reads which roofs, marker icons and upper parts are
// active. Rooms of one building share a RoofCondition in which a room's number is its index into
// flags: entering writes false, leaving writes true, and the upper parts return once no flag is
// false. A room numbered -1 or without a condition stays out of that exchange. The hospital tests
// cover a separate controller whose roof is hidden for good and may have been replaced by a copy
// in the meantime.
class RoofControllerTest : public vorlane::testing::EngineFixture {
 protected:
  RoofControllerTest() {
    player = engine.CreateObject("Player");
    player->Tag("Player");
    stranger = engine.CreateObject("Zombie");
  }
  struct Room {
    RoofController* controller;
    engine::GameObject* roof;
    engine::GameObject* icon;  // the roof marker's radar image
  };
  Room MakeRoom(const std::string& name, RoofCondition* condition, int32_t number) {
    auto* volume = engine.CreateObject(name);
    // Inactive until the roof, the condition and the number are set, because the number is checked
    // against the flags when the controller begins.
    volume->SetActive(false);
    auto* controller = volume->AddComponent<RoofController>();
    auto* roof = engine.CreateObject(name + "Roof");
    // The marker and its icon hang below the roof, but the tests read ActiveSelf, the icon's own
    // state. Hiding the roof alone would leave that true.
    auto* marker = engine.CreateObject("Marker", roof)->AddComponent<MapMarker>();
    auto* icon = engine.CreateObject("Icon", &marker->gameObject());
    marker->markerImage = icon->AddComponent<engine::Image>();
    controller->roof = roof;
    controller->_roofCondition = condition;
    controller->roomNumber = number;
    volume->SetActive(true);
    return {controller, roof, icon};
  }
  RoofCondition* Building(size_t rooms) {
    auto* condition = engine.CreateObject("Tent")->AddComponent<RoofCondition>();
    // True means that the player is not in that room, so a building starts out empty.
    condition->flags.assign(rooms, true);
    upper = engine.CreateObject("Upper");
    // The fixture's upper is replaced on each call, so a test can follow the upper part of one
    // building only.
    condition->roomCollection.emplace_back(upper);
    return condition;
  }
  engine::Contact Touch(engine::GameObject* who) const { return engine::Contact{who, nullptr, true}; }
  // Null stands for the player, because a default argument cannot name a non-static member.
  void Enter(Room& room, engine::GameObject* who = nullptr) {
    room.controller->OnContactEnter(Touch(who ? who : player));
  }
  void Exit(Room& room, engine::GameObject* who = nullptr) {
    room.controller->OnContactExit(Touch(who ? who : player));
  }

  engine::GameObject* player = nullptr;
  engine::GameObject* stranger = nullptr;
  engine::GameObject* upper = nullptr;
};

TEST_F(RoofControllerTest,
       walking_through_two_rooms_of_one_building_keeps_its_upper_part_hidden_until_the_last) {
  RoofCondition* tent = Building(2);
  Room room0 = MakeRoom("Room0", tent, 0);
  Room room1 = MakeRoom("Room1", tent, 1);
  Frames(1);
  Enter(room0);
  EXPECT_FALSE(room0.roof->ActiveSelf());
  EXPECT_FALSE(room0.icon->ActiveSelf());
  EXPECT_FALSE(upper->ActiveSelf());
  // Room 1 is entered before room 0 is left, as with overlapping volumes, so both flags are false
  // here.
  Enter(room1);
  EXPECT_FALSE(room1.roof->ActiveSelf());
  // The flags are now true and false: room 0's own roof returns, but the building still counts as
  // occupied.
  Exit(room0);
  EXPECT_TRUE(room0.roof->ActiveSelf());
  EXPECT_FALSE(upper->ActiveSelf()) << "room 1's flag is still false";
  // The icon does not simply follow its roof. Room 1's exit, which leaves both flags true, is the
  // one that brings an icon back below.
  EXPECT_FALSE(room0.icon->ActiveSelf());
  Exit(room1);
  EXPECT_TRUE(room1.roof->ActiveSelf());
  EXPECT_TRUE(upper->ActiveSelf());
  EXPECT_TRUE(room1.icon->ActiveSelf());
  EXPECT_EQ(tent->flags, (std::vector<bool>{true, true}));
}

TEST_F(RoofControllerTest, a_room_outside_the_condition_shows_its_roof_again_but_not_its_markers) {
  RoofCondition* tent = Building(2);
  // With the number -1 the room knows the condition but owns no flag in it, so its visits cannot
  // hide the upper part.
  Room porch = MakeRoom("Porch", tent, -1);
  Frames(1);
  Enter(porch);
  EXPECT_FALSE(porch.roof->ActiveSelf());
  EXPECT_TRUE(upper->ActiveSelf()) << "no part in the condition";
  Exit(porch);
  EXPECT_TRUE(porch.roof->ActiveSelf());
  EXPECT_FALSE(porch.icon->ActiveSelf()) << "the markers stay hidden after the first visit";
}

TEST_F(RoofControllerTest, a_roof_without_a_condition_hides_and_shows_with_its_markers_for_the_player_only) {
  Room shed = MakeRoom("Shed", nullptr, -1);
  Frames(1);
  // The stranger goes first, while the roof still shows; once the player had hidden it, this
  // contact could not be told apart.
  Enter(shed, stranger);
  EXPECT_TRUE(shed.roof->ActiveSelf()) << "only the player counts";
  Enter(shed);
  EXPECT_FALSE(shed.roof->ActiveSelf());
  EXPECT_FALSE(shed.icon->ActiveSelf());
  Exit(shed);
  EXPECT_TRUE(shed.roof->ActiveSelf());
  EXPECT_TRUE(shed.icon->ActiveSelf());
}

TEST_F(RoofControllerTest,
       a_room_number_beyond_the_flags_is_refused_at_begin_and_acts_as_outside_the_condition) {
  vorlane::testing::DiagnosticsRecorder log;
  // One room, so 0 is the only valid number and 3 lies outside the flags.
  RoofCondition* tent = Building(1);
  Room stray = MakeRoom("Stray", tent, 3);
  Frames(1);
  // The begin step turns the bad number into -1, so the later contacts take the path of a room
  // without a flag.
  EXPECT_EQ(stray.controller->roomNumber, -1);
  EXPECT_EQ(log.Errors().size(), 1U);
  // Both contacts are sent, because entering and leaving each write a flag for a room that has
  // one.
  Enter(stray);
  Exit(stray);
  // Comparing whole vectors also catches flags that had grown to reach index 3.
  EXPECT_EQ(tent->flags, std::vector<bool>{true}) << "nothing written out of range";
  EXPECT_TRUE(upper->ActiveSelf());
}

TEST_F(RoofControllerTest, a_new_room_component_holds_two_false_flags) {
  EXPECT_EQ(RoomController{}.flags, (std::vector<bool>{false, false}));
}

TEST_F(RoofControllerTest, the_hospital_roof_does_not_come_back_when_the_player_leaves) {
  auto* volume = engine.CreateObject("HospitalDoor");
  auto* controller = volume->AddComponent<HospitaleRoofController>();
  controller->hospitaleRoof = engine.CreateObject("HospitalRoof");
  controller->OnContactEnter(Touch(stranger));
  EXPECT_TRUE(controller->hospitaleRoof->ActiveSelf());
  controller->OnContactEnter(Touch(player));
  // The exit has to change nothing, unlike that of RoofController, which shows its roof again.
  controller->OnContactExit(Touch(player));
  EXPECT_FALSE(controller->hospitaleRoof->ActiveSelf());
}

TEST_F(RoofControllerTest, the_hospital_roof_made_again_by_the_location_save_goes_in_its_place) {
  auto roofAt = [&](const std::string& name, glm::vec3 at) {
    engine::GameObject* roof = engine.CreateObject(name);
    // The candidates all carry the same tag, so it cannot single out the right roof; name and
    // place have to decide.
    roof->Tag("DoorOpen");
    roof->transform().Position(at);
    return roof;
  };
  engine::GameObject* scenes = roofAt("HospitalRoof", {4, 3.2f, 15});
  auto* volume = engine.CreateObject("HospitalDoor");
  volume->SetActive(false);
  auto* controller = volume->AddComponent<HospitaleRoofController>();
  controller->hospitaleRoof = scenes;
  // Activated while the scene's roof still stands, so that its name and place are there to be
  // read.
  volume->SetActive(true);
  // The restore removes the scene's roof and makes the saved one from its template.
  engine::Remove(scenes);
  // Each decoy differs from the right copy in one respect: this one has the name but stands 16
  // units away, and the chimney has the place but another name. The name match has to allow for
  // the "(Clone)" suffix, which the scene's own roof did not have.
  engine::GameObject* otherHospitals = roofAt("HospitalRoof(Clone)", {20, 3.2f, 15});
  engine::GameObject* chimney = roofAt("Chimney(Clone)", {4, 3.2f, 15});
  engine::GameObject* copy = roofAt("HospitalRoof(Clone)", {4, 3.2f, 15});
  controller->OnContactEnter(Touch(player));
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_TRUE(otherHospitals->ActiveSelf()) << "another building's roof stands elsewhere";
  EXPECT_TRUE(chimney->ActiveSelf());
}

}  // namespace
