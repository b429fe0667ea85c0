/*
 * Drives the launcher, the name window and the back key through an engine with fake platform
 * services, then reads back component fields, stored preferences and the active scene. The
 * launcher picks its scene from stored flags when its lifecycle is released, so a test sets
 * preferences and the manager's values before it calls MakeLauncher(). Confirming a name stores
 * the next scene and starts the bar, which moves on as the engine steps. The back-key tests need
 * no scene change: they place markers with an index and call Back() directly.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "startup/flow/ExitGame.h"
#include "startup/flow/MenuExit.h"
#include "startup/flow/SelectServer.h"
#include "startup/flow/WindowsManager.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/PlatformTestServices.h"

namespace {

class SelectServerTest : public ::testing::Test {
 protected:
  // The two scenes do nothing when loaded; registering them lets the start-up code load them by
  // name. The closing step takes the manager through a frame before a launcher exists.
  SelectServerTest() {
    engine.AddHook(engine::Phase::FrameStart, [] { platform::Current().Poll(); });
    engine.Scenes().Register("MainMenu", [](engine::Engine&) {});
    engine.Scenes().Register("IntermediateScene", [](engine::Engine&) {});
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    engine.Step(0.02f);
  }
  SelectServer* MakeLauncher() {
    // The lifecycle is held until the slider is assigned, so the launcher does not start with a
    // null progress. Its scene is chosen by the time of the release, because tests read SceneName
    // without stepping.
    engine.HoldLifecycle();
    auto* canvas = engine.CreateObject("Canvas");
    auto* launcher = canvas->AddComponent<SelectServer>();
    launcher->progress = engine.CreateObject("progress", canvas)->AddComponent<engine::Slider>();
    engine.ReleaseLifecycle();
    return launcher;
  }

  platform::fakes::PlatformTestServices services;
  engine::Engine engine;
  GameManager* manager = nullptr;
};

TEST_F(SelectServerTest, a_player_who_died_starts_at_home_with_full_values) {
  PlayerPrefsX::SetBool("Die", true);
  // Both values differ from the expected 0 and 100, so the checks fail if the launcher leaves them
  // alone.
  manager->SaveRadiation(80, false);
  manager->SaveHP(10, false);
  auto* launcher = MakeLauncher();
  EXPECT_EQ(launcher->SceneName, "Level01");
  EXPECT_EQ(manager->CurrentLocation, "Level01");
  EXPECT_FLOAT_EQ(manager->HP(), 100);
  EXPECT_FLOAT_EQ(manager->radiation(), 0);
  EXPECT_FLOAT_EQ(manager->hunger(), 100);
  EXPECT_FLOAT_EQ(manager->water(), 100);
}

TEST_F(SelectServerTest, a_player_past_the_first_play_starts_on_the_map_and_a_new_one_at_home) {
  PlayerPrefsX::SetBool("FlagTraining", true);
  EXPECT_EQ(MakeLauncher()->SceneName, "Locations");
  EXPECT_EQ(manager->CurrentLocation, "");
  PlayerPrefsX::SetBool("FlagTraining", false);
  EXPECT_EQ(MakeLauncher()->SceneName, "Level01");
  EXPECT_EQ(manager->difficulty, DifficultyType::None);
}

TEST_F(SelectServerTest, an_empty_name_becomes_a_survivor_number_and_the_bar_runs_to_the_loading_scene) {
  auto* launcher = MakeLauncher();
  auto* canvas = &launcher->gameObject();
  auto* popup = engine.CreateObject("name_popup", canvas);
  auto* body = engine.CreateObject("Body", popup);
  auto* field = engine.CreateObject("NameInputField", body);
  auto* typed = engine.CreateObject("Text", field)->AddComponent<engine::Text>();
  // Blanks alone count as no name, so the numbered name is used instead.
  typed->text = "   ";
  auto* menu = canvas->AddComponent<WindowsManager>();
  menu->windows = {popup, engine.CreateObject("server_pick_server_popup", canvas)};
  engine.Step(0.02f);
  EXPECT_TRUE(popup->ActiveSelf()) << "no stored name asks for one";

  // Queued before the call that draws it: 4711 becomes the end of Survivor4711.
  services.Random().QueueInt(4711);
  menu->SetPlayerName();
  EXPECT_EQ(GP_PlayerPrefs::GetString("PlayerName"), "Survivor4711");
  EXPECT_EQ(GP_PlayerPrefs::GetString("NameNextScene"), "Level01");
  EXPECT_FALSE(popup->ActiveSelf());
  // Stops as soon as the scene changes. The limit of 2000 steps of 0.1 seconds, 200 simulated
  // seconds, turns a stuck bar into a failed check instead of an endless loop.
  for (int i = 0; i < 2000 && engine.Scenes().ActiveScene().name != "IntermediateScene"; ++i)
    engine.Step(0.1f);
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "IntermediateScene");
}

class ExitGameTest : public ::testing::Test {
 protected:
  MenuExit* Marker(const std::string& name, int index) {
    auto* marker = engine.CreateObject(name)->AddComponent<MenuExit>();
    marker->index = index;
    return marker;
  }
  platform::fakes::PlatformTestServices services;
  engine::Engine engine;
};

TEST_F(ExitGameTest, the_back_key_closes_the_highest_windows_first_then_asks_to_exit) {
  auto* exit = engine.CreateObject("ExitGame")->AddComponent<ExitGame>();
  exit->Exit_popup = engine.CreateObject("Exit_popup");
  exit->Exit_popup->SetActive(false);
  auto* inventory = Marker("inventory", 1);
  auto* dialog = Marker("dialog", 2);
  auto* other_dialog = Marker("dialog2", 2);
  // The highest visible index is 2, so both dialogs close and the inventory at 1 waits for the
  // next call. The exit question comes up on the third, when no marker is left.
  exit->Back();
  EXPECT_TRUE(inventory->gameObject().ActiveSelf());
  EXPECT_FALSE(dialog->gameObject().ActiveSelf());
  EXPECT_FALSE(other_dialog->gameObject().ActiveSelf()) << "markers sharing the top index close together";
  exit->Back();
  EXPECT_FALSE(inventory->gameObject().ActiveSelf());
  EXPECT_FALSE(exit->Exit_popup->ActiveSelf());
  exit->Back();
  EXPECT_TRUE(exit->Exit_popup->ActiveSelf());
}

TEST_F(ExitGameTest, a_visible_marker_below_zero_is_never_closed_and_keeps_the_exit_question_away) {
  auto* exit = engine.CreateObject("ExitGame")->AddComponent<ExitGame>();
  exit->Exit_popup = engine.CreateObject("Exit_popup");
  exit->Exit_popup->SetActive(false);
  auto* low = Marker("low", -1);
  exit->Back();
  exit->Back();
  EXPECT_TRUE(low->gameObject().ActiveSelf());
  EXPECT_FALSE(exit->Exit_popup->ActiveSelf());
  // Exit() requests the quit directly, even though the exit question was not shown.
  exit->Exit();
  EXPECT_TRUE(services.Get().App().QuitRequested());
}

}  // namespace
