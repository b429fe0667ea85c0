/*
 * Checks how a UIWindow shows and hides, together with its pages, nested windows, hide clip, input
 * limits, sync and key handler. Hiding a window switches its children off, so tests look at
 * isVisible and also at the child that MakeWindow creates. Each test runs one frame after its
 * set-up to let the hide at start pass, then acts. OnShow and OnHide fill the shared `events`
 * list, which proves both the number and the order of the changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "inventory/framework/InputManager.h"
#include "inventory/windows/UIWindow.h"
#include "inventory/windows/UIWindowField.h"
#include "inventory/windows/UIWindowInputHandler.h"
#include "inventory/windows/UIWindowPage.h"
#include "inventory/windows/UIWindowSync.h"
#include "inventory/windows/UIWindowUtility.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

using Velkin::General::InputManager;
using Velkin::General::UI::UIWindow;
using Velkin::General::UI::UIWindowPage;

class UIWindowTest : public vorlane::testing::EngineFixture {
 protected:
  // A window with one child object, hidden at its first frame.
  UIWindow* MakeWindow(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    engine::GameObject::Create(name + "Body", object);
    auto* window = object->AddComponent<UIWindow>();
    window->windowName = name;
    window->OnShow.Connect([this, name] { events.push_back(name + " shown"); });
    window->OnHide.Connect([this, name] { events.push_back(name + " hidden"); });
    return window;
  }
  // Child(0) is the Body from MakeWindow, since pages and nested windows are added after it.
  static bool BodyActive(UIWindow* w) { return w->gameObject().Child(0)->ActiveSelf(); }
  // The clip's length decides how long the children stay active after Hide. Without a clip they
  // are switched off at once, as the toggle test shows.
  void GiveHideClip(UIWindow* w, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Hide";
    clip->length = length;
    w->_hideAnimation.motion = clip;
    w->gameObject().AddComponent<engine::Animator>();
  }

  platform::fakes::PlatformTestServices services;
  std::vector<std::string> events;
};

TEST_F(UIWindowTest, a_window_marked_hide_on_start_is_hidden_at_its_first_frame_without_events) {
  UIWindow* w = MakeWindow("Box");
  Frames(1);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(BodyActive(w));
  EXPECT_TRUE(events.empty());
}

TEST_F(UIWindowTest, two_shows_raise_on_show_once_and_toggle_flips_between_shown_and_hidden) {
  UIWindow* w = MakeWindow("Box");
  Frames(1);
  w->Show();
  w->Show();
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(BodyActive(w));
  w->Toggle();
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(BodyActive(w));
  w->Hide();
  // Four calls but two events: the second Show and the last Hide find the window already in that
  // state and raise nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"Box shown", "Box hidden"}));
}

TEST_F(UIWindowTest, toggle_on_a_hidden_window_resets_it_to_its_default_page) {
  UIWindow* w = MakeWindow("Char");
  auto* first = engine::GameObject::Create("Stats", &w->gameObject())->AddComponent<UIWindowPage>();
  auto* second = engine::GameObject::Create("Skills", &w->gameObject())->AddComponent<UIWindowPage>();
  // A page is a default page unless told otherwise, which leaves `first` as the one to return to.
  second->isDefaultPage = false;
  Frames(1);
  w->Show();
  Frames(1);  // the pages begin once the window has activated them
  second->Show();
  EXPECT_EQ(w->currentPage(), second);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(first->isVisible());
  w->Hide();
  // The window was closed on Skills, yet opening it with Toggle goes back to Stats.
  w->Toggle();
  EXPECT_EQ(w->currentPage(), first);
  EXPECT_TRUE(first->isVisible());
}

TEST_F(UIWindowTest, the_hide_clip_keeps_children_active_until_it_has_played_in_real_time) {
  UIWindow* w = MakeWindow("Box");
  GiveHideClip(w, 0.5f);
  Frames(1);
  w->Show();
  // At scale 0 a wait in game time would never end, so the children would stay active for good.
  engine.Time().TimeScale(0);
  w->Hide();
  // OnHide is raised when Hide is called, not when the clip has finished.
  EXPECT_EQ(events.back(), "Box hidden");
  Frames(30, 0.01f);  // 0.3 s
  EXPECT_TRUE(BodyActive(w));
  Frames(40, 0.01f);  // 0.7 s: past 0.5 + 0.1 and the first frame
  EXPECT_FALSE(BodyActive(w));
}

TEST_F(UIWindowTest, showing_again_during_the_hide_clip_keeps_the_children_active) {
  UIWindow* w = MakeWindow("Box");
  GiveHideClip(w, 0.5f);
  Frames(1);
  w->Show();
  w->Hide();
  Frames(10, 0.02f);
  w->Show();
  // The first Hide was 0.2 s old at the second Show. Another 1.2 s runs well past the 0.6 s at
  // which the children would have been switched off, so a wait left over from that Hide would show
  // here.
  Frames(60, 0.02f);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(BodyActive(w));
}

TEST_F(UIWindowTest, a_delayed_show_waits_real_time_even_while_game_time_is_paused) {
  UIWindow* w = MakeWindow("Notice");
  Frames(1);
  engine.Time().TimeScale(0);
  w->Show(2.0f);
  // 1.9 s, still short of 2; two more frames make 2.1. Neither check sits at exactly 2.0, where
  // summed floats could fall on either side.
  Frames(19, 0.1f);
  EXPECT_FALSE(w->isVisible());
  Frames(2, 0.1f);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(UIWindowTest, a_nested_window_hides_with_its_outer_window_and_hears_its_show) {
  UIWindow* outer = MakeWindow("Outer");
  UIWindow* inner = MakeWindow("Inner", &outer->gameObject());
  Frames(1);
  outer->Show();
  Frames(1);  // the inner window begins once the outer one has activated it
  inner->Show();
  events.clear();
  outer->Hide();
  EXPECT_FALSE(inner->isVisible());
  EXPECT_EQ(events, (std::vector<std::string>{"Outer hidden", "Inner hidden"}));
  events.clear();
  outer->Show();
  // The inner window raises its event along with the outer one but stays hidden, so a listener to
  // OnShow on a nested window cannot take it as visible.
  EXPECT_EQ(events, (std::vector<std::string>{"Outer shown", "Inner shown"}));
  EXPECT_FALSE(inner->isVisible());
}

TEST_F(UIWindowTest, a_blocking_window_limits_input_while_shown) {
  UIWindow* w = MakeWindow("Dialog");
  w->blockUIInput = true;
  w->blockPlayerInput = true;
  engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
  Frames(1);
  w->Show();
  // The limit spares the window's own children and shuts out objects elsewhere.
  EXPECT_TRUE(InputManager::CanReceiveUIInput(w->gameObject().Child(0)));
  EXPECT_FALSE(InputManager::CanReceiveUIInput(elsewhere));
  EXPECT_EQ(InputManager::GetLimitedPlayerInputObject(), &w->gameObject());
  w->Hide();
  // Both limits must end with the hide, or the rest of the UI and the player would stay blocked.
  EXPECT_TRUE(InputManager::CanReceiveUIInput(elsewhere));
  EXPECT_EQ(InputManager::GetLimitedPlayerInputObject(), nullptr);
}

TEST_F(UIWindowTest, a_synced_window_follows_the_window_on_its_object) {
  UIWindow* main = MakeWindow("Main");
  UIWindow* side = MakeWindow("Side");
  // The component sits on Main and drives Side. Showing and hiding have a flag each, so both are
  // set here.
  auto* sync = main->gameObject().AddComponent<Velkin::General::UI::UIWindowSync>();
  sync->otherWindows = {side};
  sync->showWhenShown = true;
  sync->hideWhenHidden = true;
  Frames(1);
  main->Show();
  EXPECT_TRUE(side->isVisible());
  main->Hide();
  EXPECT_FALSE(side->isVisible());
}

TEST_F(UIWindowTest, a_key_handler_toggles_its_window_and_windows_are_found_by_name) {
  UIWindow* w = MakeWindow("Inventory");
  w->gameObject().AddComponent<Velkin::General::UI::UIWindowInputHandler>()->keyCode = engine::KeyCode::I;
  MakeWindow("Other");
  Frames(1);
  // The handler looks at the key during a frame, so the tap takes effect in the Frames call below.
  engine::Input::Current()->TapKey(engine::KeyCode::I);
  Frames(1);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(Velkin::General::UI::UIWindowUtility::FindByName("Inventory"), w);
  EXPECT_EQ(Velkin::General::UI::UIWindowUtility::FindByName("Missing"), nullptr);
  // Other has no input handler and is therefore left out.
  EXPECT_EQ(Velkin::General::UI::UIWindowUtility::GetAllWindowsWithInput(), std::vector<UIWindow*>{w});
  Velkin::General::UI::UIWindowField<> field;
  // No window is assigned to the field; with the dynamic search on, it finds one by the name
  // below.
  field.useDynamicSearch = true;
  field.name = "Inventory";
  EXPECT_EQ(field.window(), w);
}

}  // namespace
