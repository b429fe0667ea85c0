// Leaving a location through its exit: at once everywhere but a new player's home, which holds
// back once with its popup and obstacle; a scene is left once; the popup's close button.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "building/manager/BuildingAssistant.h"
#include "engine/Contact.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/ui/Button.h"
#include "locations/exits/ExitLocationPopupController.h"
#include "locations/exits/LocationExit.h"
#include "player/PlayerMainCharacterController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Enters and leaves an exit in small scenes built by code and tells from the active scene and the
// stored prefs whether the location was left. Level01 and GhostForest are built by the same
// Build(), so only the scene's name makes one the home. Prefs must be set before Open(), and the
// fixture's pointers are valid only after it. Leaving ends in an empty IntermediateScene, which
// keeps the target scene from being needed.
class LocationExitTest : public vorlane::testing::EngineFixture {
 protected:
  LocationExitTest() {
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    for (const char* name : {"Level01", "GhostForest"}) {
      engine.Scenes().Register(name, [this](engine::Engine& e) { Build(e); });
    }
    engine.Scenes().Register("IntermediateScene", [](engine::Engine&) {});
  }
  // The arriving flag is static and outlives the fixture; left on, it would make the exits ignore
  // the player in the tests that follow.
  ~LocationExitTest() override { PlayerMainCharacterController::IsArriving(false); }

  void Build(engine::Engine& e) {
    player = e.CreateObject("Player");
    player->Tag("Player");
    hand = e.CreateObject("Hand", player);
    auto* building = e.CreateObject("Building")->AddComponent<BuildingAssistant>();
    popupObject = e.CreateObject("ExitPopup");
    popup = popupObject->AddComponent<ExitLocationPopupController>();
    building->exitLocationPopup = popup;
    popup->closeBtn = e.CreateObject("Close", popupObject)->AddComponent<engine::Button>();
    // Hidden only after its parts are in place, so that a popup seen active later was shown by the
    // exit.
    popupObject->SetActive(false);
    engine::GameObject* o = e.CreateObject("Exit");
    obstacle = e.CreateObject("Block", o)->AddComponent<engine::NavObstacle>();
    exit = o->AddComponent<LocationExit>();
    exit->SceneNameTo = "Locations";
    exit->navMeshObstacle = obstacle;
    second = e.CreateObject("OtherExit")->AddComponent<LocationExit>();
    second->SceneNameTo = "Bunker";
  }
  // The load takes effect at the end of a frame, so without the one run here Build() would not
  // have filled the pointers.
  void Open(const char* scene) {
    engine.Scenes().LoadScene(scene);
    Frames(1);
  }
  // Contacts come inside a frame, as the physics step raises them; a scene load waits for its end.
  void InFrame(std::function<void()> act) {
    // The hook runs the action once and then clears it, so it cannot run again should the phase
    // come round twice. It holds act by reference and must be removed before this function
    // returns.
    const auto hook = engine.AddHook(engine::Phase::FrameStart, [&act] {
      if (act) act();
      act = nullptr;
    });
    Frames(1);
    engine.RemoveHook(hook);
  }
  void Enter(engine::GameObject* who) {
    InFrame([this, who] { exit->OnContactEnter(engine::Contact{who, nullptr, true}); });
  }
  // Called outside a frame, as stepping out loads no scene.
  void Leave(engine::GameObject* who) { exit->OnContactExit(engine::Contact{who, nullptr, true}); }
  bool Left() { return engine.Scenes().ActiveScene().name == "IntermediateScene"; }

  platform::fakes::PlatformTestServices services;
  GameManager* game = nullptr;
  engine::GameObject* player = nullptr;
  engine::GameObject* hand = nullptr;
  engine::GameObject* popupObject = nullptr;
  ExitLocationPopupController* popup = nullptr;
  engine::NavObstacle* obstacle = nullptr;
  LocationExit* exit = nullptr;
  LocationExit* second = nullptr;
};

TEST_F(LocationExitTest, a_fresh_home_shows_the_popup_once_and_leaves_after_the_player_stepped_out) {
  Open("Level01");
  EXPECT_TRUE(obstacle->Enabled()) << "a new player's home exit is blocked";
  Enter(player);
  EXPECT_TRUE(popupObject->ActiveSelf());
  EXPECT_TRUE(PlayerPrefsX::GetBool(LocationExit::kShownKey));
  popup->closeBtn->Press();
  EXPECT_FALSE(popupObject->ActiveSelf()) << "the close button hides it";
  Enter(player);
  EXPECT_FALSE(popupObject->ActiveSelf()) << "shown once";
  EXPECT_FALSE(Left());
  Leave(player);
  // The default passed is true, so false proves that stepping out stored it. Two keys work
  // together: the shown key stops a second popup, and this one lets the next entry leave.
  EXPECT_FALSE(PlayerPrefsX::GetBool(LocationExit::kFirstExitKey, true));
  EXPECT_TRUE(obstacle->Enabled()) << "stays on for the rest of the visit";
  Enter(player);
  EXPECT_TRUE(Left());
  EXPECT_EQ(GP_PlayerPrefs::GetString("NameNextScene"), "Locations");
  EXPECT_EQ(game->CurrentLocation, "Locations");
}

TEST_F(LocationExitTest, the_next_home_visit_leaves_the_obstacle_off) {
  // Stored before the scene opens, because the obstacle is already expected off after its first
  // frame.
  PlayerPrefsX::SetBool(LocationExit::kFirstExitKey, false);
  Open("Level01");
  EXPECT_FALSE(obstacle->Enabled());
  Enter(player);
  EXPECT_TRUE(Left());
}

TEST_F(LocationExitTest, a_popup_shown_in_an_earlier_run_keeps_the_entry_quiet_until_the_player_steps_out) {
  // The state of a player who saw the popup but never stepped out: shown is stored, the first exit
  // is still pending. The entry neither shows the popup again nor leaves.
  PlayerPrefsX::SetBool(LocationExit::kShownKey, true);
  Open("Level01");
  Enter(player);
  EXPECT_FALSE(popupObject->ActiveSelf());
  EXPECT_FALSE(Left());
  Leave(player);
  Enter(player);
  EXPECT_TRUE(Left());
}

TEST_F(LocationExitTest, any_other_scene_leaves_at_once_and_a_child_collider_counts) {
  Open("GhostForest");
  EXPECT_FALSE(obstacle->Enabled());
  // The hand has no tag of its own and counts as part of the player, unlike at the emergency exit,
  // which wants the player's own collider.
  Enter(hand);
  EXPECT_TRUE(Left());
  EXPECT_FALSE(PlayerPrefsX::GetBool(LocationExit::kShownKey)) << "no popup away from home";
}

TEST_F(LocationExitTest, others_and_an_arriving_player_are_ignored) {
  Open("GhostForest");
  engine::GameObject* zombie = engine.CreateObject("Zombie");
  zombie->Tag("Enemy");
  Enter(zombie);
  EXPECT_FALSE(Left());
  PlayerMainCharacterController::IsArriving(true);
  Enter(player);
  EXPECT_FALSE(Left());
}

TEST_F(LocationExitTest, the_bunker_stairs_store_the_enter_point_for_the_next_scene) {
  Open("GhostForest");
  exit->ChangeNextSceneEnterPosition = true;
  Enter(player);
  EXPECT_TRUE(PlayerPrefsX::GetBool("BunkerEnter"));
  EXPECT_TRUE(Left());
}

TEST_F(LocationExitTest, a_scene_is_left_once_whichever_exit_is_entered_next) {
  Open("GhostForest");
  // All three contacts fall into one frame, before the load replaces the scene. The second exit
  // leads to "Bunker", so a second leaving would show in the stored scene name.
  InFrame([this] {
    exit->OnContactEnter(engine::Contact{player, nullptr, true});
    exit->OnContactEnter(engine::Contact{hand, nullptr, true});
    second->OnContactEnter(engine::Contact{player, nullptr, true});
  });
  EXPECT_EQ(GP_PlayerPrefs::GetString("NameNextScene"), "Locations") << "the second exit does not leave";
  EXPECT_EQ(game->CurrentLocation, "Locations");
  EXPECT_TRUE(Left());
}

}  // namespace
