// A crate searched with the HUD's interaction button held until its box has opened, a slot of
// the box tapped, the box closed and the player walked off with the stick, all played as a
// script plays them: the lift of the held finger has to reach the button before the next touch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Output.h"
#include "Script.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "inventory/windows/UIWindow.h"
#include "locations/containers/ContainerObject.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "support/EngineFixture.h"
#include "support/FakeRealClock.h"
#include "support/PlatformTestServices.h"

namespace {

constexpr float kCrateFrame = 1.0f / 60.0f;
using State = BaseMovementController::CharacterState;

class CrateHoldSceneTest : public vorlane::testing::EngineFixture {
 protected:
  CrateHoldSceneTest() {
    const std::filesystem::path source(VORLANE_SOURCE_DIR);
    engine.Scenes().ContentRoot(source / "tests" / "app" / "data");
    engine.Templates().ContentRoot(source / "content");
    engine.Module<engine::Resources>().ContentRoot(source / "content");
    engine.Module<engine::NavigationService>().UseDetour();
    engine.Module<engine::Screen>().SetResolution(1280, 720);
    EXPECT_TRUE(engine.Scenes().LoadScene("CrateHold"));
    Frames(2);
  }
  // Plays the script as the program does, one frame after each step that waits.
  void Play(const std::string& text) {
    std::string error;
    auto script = app::Script::Parse(text, error);
    ASSERT_TRUE(script) << error;
    script->Clock(real_clock.Function());
    script->Watch(output);
    for (int frames = 0; frames < 1000; ++frames) {
      const auto state = script->Advance(engine, kCrateFrame);
      ASSERT_NE(state, app::Script::State::Failed) << script->Failure();
      if (state == app::Script::State::Finished) return;
      engine.Step(kCrateFrame);
      real_clock.Advance(kCrateFrame);
    }
    FAIL() << "the script did not end";
  }

  platform::fakes::PlatformTestServices services;
  vorlane::testing::FakeRealClock real_clock;
  app::Output output{nullptr};
};

TEST_F(CrateHoldSceneTest, a_button_held_through_the_opening_lets_the_player_go_once_lifted) {
  auto* player = PlayerMainCharacterController::Instance();
  ASSERT_NE(player, nullptr);
  PlayerMovementController* mover = player->movementController.Get();
  engine::GameObject* crate = engine::GameObject::Find("Crate");
  ASSERT_NE(crate, nullptr);
  ASSERT_EQ(player->interactionTarget.Get(), crate);
  auto* box =
      engine::GameObject::Find("ItemWindows/BoxWindow")->GetComponent<Velkin::General::UI::UIWindow>();
  ASSERT_NE(box, nullptr);

  // The one-second search ends and the box opens while the finger is still down.
  Play("hold Canvas/InteractionButton 1.5\n");
  EXPECT_TRUE(crate->GetComponent<ContainerObject>()->IsCheked);
  EXPECT_TRUE(box->isVisible());
  // A tap on the box's first slot is the next touch, then the box is closed.
  Play("tap ItemWindows/BoxWindow/ScrollingArea/Grid/ItemSlot(Clone)\npress ItemWindows/BoxWindow/Close\n");
  EXPECT_FALSE(box->isVisible());
  EXPECT_FALSE(player->InteractionFlag) << "the lift reached the button";
  EXPECT_NE(mover->State, State::Interacting);

  const glm::vec3 before = player->transform().Position();
  Play("axis Vertical -1 1\n");
  EXPECT_GT(engine::math::Distance(player->transform().Position(), before), 1.0f) << "the stick moves him";
}

}  // namespace
