// A built door from its shipped template: it opens from the side the player reaches first, does
// not flip while open, and shuts with its sound when the player leaves its closing volume.
#include <gtest/gtest.h>

#include <string>

#include "building/objects/BuildingDoorBackwardWayController.h"
#include "building/objects/BuildingDoorController.h"
#include "building/objects/BuildingDoorForwardWayController.h"
#include "engine/Contact.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

// Contacts are handed straight to the controllers, with no physics step, so a test decides which
// side is reached and when. The forward and backward parts open the door, and
// BuildingDoorController shuts it on exit.
class BuildingDoorControllerTest : public EngineFixture {
 protected:
  BuildingDoorControllerTest() {
    UseShippedContent(engine);
    door = engine.Templates().Instantiate("Building/Door1");
    player->Tag("Player");
  }
  template <class T>
  T* Part() {
    return door->GetComponentInChildren<T>();
  }
  static engine::Contact Touch(engine::GameObject* other) { return engine::Contact{other, nullptr, true}; }
  bool Open(std::string_view side) { return Part<BuildingDoorController>()->doorAnimator->GetBool(side); }
  // The passage object is active while the door is shut, so an opening shows as it going inactive.
  bool PassageShut() { return door->FindChild("Model/Passage")->ActiveSelf(); }
  // Counts the clip's events since the test began, so a second opening would read 2.
  size_t Played(const char* clip) { return engine.Module<engine::Audio>().Recorder()->EventsOf(clip).size(); }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* door = nullptr;
  // Created by its initializer, and so before the constructor body tags it.
  engine::GameObject* player = engine.CreateObject("Player");
};

TEST_F(BuildingDoorControllerTest, the_player_opens_it_forward_and_the_other_side_does_not_flip_it) {
  ASSERT_NE(door, nullptr);
  ASSERT_TRUE(PassageShut());
  ASSERT_TRUE(Part<BuildingDoorForwardWayController>()->doorAnimator) << "taken from the leaf";
  Part<BuildingDoorForwardWayController>()->OnContactEnter(Touch(player));
  EXPECT_TRUE(Open("IsOpenForward"));
  EXPECT_FALSE(PassageShut());
  EXPECT_EQ(Played("DoorOpen"), 1u);
  // The first side keeps the door until it shuts: this contact sets no second flag and plays no
  // second sound.
  Part<BuildingDoorBackwardWayController>()->OnContactEnter(Touch(player));
  EXPECT_FALSE(Open("IsOpenBackward")) << "open forward, entering behind does not flip it";
  EXPECT_EQ(Played("DoorOpen"), 1u);
  Part<BuildingDoorController>()->OnContactExit(Touch(player));
  EXPECT_FALSE(Open("IsOpenForward"));
  EXPECT_TRUE(PassageShut());
  EXPECT_EQ(Played("DoorClose"), 1u);
}

TEST_F(BuildingDoorControllerTest, it_opens_backward_too_and_only_the_player_moves_it) {
  // The zombie is never given the Player tag, so neither its entering nor its leaving may change
  // the door.
  engine::GameObject* zombie = engine.CreateObject("Zombie");
  Part<BuildingDoorBackwardWayController>()->OnContactEnter(Touch(zombie));
  EXPECT_FALSE(Open("IsOpenBackward"));
  Part<BuildingDoorBackwardWayController>()->OnContactEnter(Touch(player));
  EXPECT_TRUE(Open("IsOpenBackward"));
  Part<BuildingDoorController>()->OnContactExit(Touch(zombie));
  EXPECT_TRUE(Open("IsOpenBackward"));
  Part<BuildingDoorController>()->OnContactExit(Touch(player));
  EXPECT_FALSE(Open("IsOpenBackward"));
  // The exit before this one already shut the door and played the sound once, so the count must
  // stay 1.
  Part<BuildingDoorController>()->OnContactExit(Touch(player));
  EXPECT_EQ(Played("DoorClose"), 1u) << "a shut door leaves quietly";
}

}  // namespace
}  // namespace vorlane::testing
