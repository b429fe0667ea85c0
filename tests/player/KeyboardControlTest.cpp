// Desktop keys: Space attacks while held, Z works the interaction target while held. The HUD's
// buttons reach the player; the auto button is reported to analytics.
#include <gtest/gtest.h>

#include "analytics/DevToDevVorlane.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationService.h"
#include "engine/ui/PointerEventData.h"
#include "hud/Status.h"
#include "locations/LocationSettings.h"
#include "player/KeyboardControl.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/locations/TestInteractable.h"
#include "support/player/PlayerRig.h"

namespace {

using State = BaseMovementController::CharacterState;

// Checks the player's input from both sides: key presses go through the input module and a frame,
// while HUD buttons are called directly, and the results are read from the rig's controller and
// mover. The fixture prepares navigation, the location registry and the key component, but the
// tests make the player themselves, so a button can also be tried while there is none. An
// analytics subclass counts the searches the auto button reports.
class RecordingAnalytics : public DevToDevVorlane {
 public:
  void SearchObjectsStart() override { ++searches; }
  int searches = 0;
};

class KeyboardControlTest : public vorlane::testing::EngineFixture {
 protected:
  KeyboardControlTest() {
    engine.Module<engine::NavigationService>().UseScripted();
    engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    engine.CreateObject("Keys")->AddComponent<KeyboardControl>();
  }
  // The frame after the key change gives the components their update, so expectations right after
  // the call see the reaction.
  void Press(engine::KeyCode key) {
    engine.Module<engine::Input>().PressKey(key);
    Frames(1);
  }
  void Release(engine::KeyCode key) {
    engine.Module<engine::Input>().ReleaseKey(key);
    Frames(1);
  }

  // Built after the base class's engine but before the constructor body, so the services exist
  // when the body adds its components.
  platform::fakes::PlatformTestServices services;
  vorlane::testing::PlayerRig rig;
};

TEST_F(KeyboardControlTest, space_swings_while_held) {
  rig = vorlane::testing::MakePlayer(engine);
  Frames(1);
  Press(engine::KeyCode::Space);
  EXPECT_EQ(rig.mover->State, State::Attacking);
  EXPECT_TRUE(rig.controller->AttackFlag);
  Release(engine::KeyCode::Space);
  EXPECT_FALSE(rig.controller->AttackFlag);
}

TEST_F(KeyboardControlTest, z_works_the_target_while_held) {
  rig = vorlane::testing::MakePlayer(engine);
  auto* object = engine.CreateObject("Tree");
  // The object is switched on after its tag, place, type and distance are set, so nothing starts
  // on half of the values.
  object->SetActive(false);
  object->Tag("Resource");
  object->transform().Position({0, 0, 1});
  auto* tree = object->AddComponent<vorlane::testing::TestInteractable>();
  tree->interactionType = InteractionType::Felling;
  // The tree lies 1 from the origin, inside 1.5, so Interacting is expected one frame after the
  // press, without a walk.
  tree->MaximumInteractionDistance = 1.5f;
  object->SetActive(true);
  Frames(2);
  Press(engine::KeyCode::Z);
  EXPECT_EQ(rig.mover->State, State::Interacting);
  EXPECT_TRUE(rig.controller->InteractionFlag);
  Release(engine::KeyCode::Z);
  EXPECT_FALSE(rig.controller->InteractionFlag);
}

TEST_F(KeyboardControlTest, the_hud_buttons_reach_the_player) {
  auto* hud = engine.CreateObject("Canvas")->AddComponent<Status>();
  auto* analytics = engine.CreateObject("Analytics")->AddComponent<RecordingAnalytics>();
  hud->OnAuto();
  EXPECT_EQ(analytics->searches, 0) << "no player, no search";
  rig = vorlane::testing::MakePlayer(engine);
  Frames(1);
  engine::PointerEventData pointer;
  hud->OnAttackButtonDown(pointer);
  EXPECT_TRUE(rig.controller->AttackFlag);
  hud->OnAttackButtonUp(pointer);
  EXPECT_FALSE(rig.controller->AttackFlag);
  hud->OnSneak();
  EXPECT_TRUE(rig.mover->isSneaking);
  hud->OnSneak();
  // Sneaking is off again after the second call; marking the hit as done lets the button's swing
  // finish, so auto starts from Idle.
  rig.mover->hitPerformed = true;
  Frames(2);
  ASSERT_EQ(rig.mover->State, State::Idle);
  hud->OnAuto();
  Frames(1);
  EXPECT_FALSE(rig.controller->AutoFlag) << "nothing to do: the mode ended at once";
  // Stops the test on an empty list, where back() would be undefined.
  ASSERT_FALSE(hud->AddItemInfoList.empty());
  EXPECT_EQ(hud->AddItemInfoList.back(), "EventShowMessage/Message_ThatIsForNow");
  // Still 1 after two presses, because the one without a player was not counted.
  EXPECT_EQ(analytics->searches, 1);
}

}  // namespace
