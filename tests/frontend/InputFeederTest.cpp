// The window's events as the engine's input: keys and axes, the mouse and its axes, fingers,
// typing, focus. Events are made by hand, so no display is needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/gui/GuiContext.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "frontend/InputFeeder.h"

namespace vorlane::testing {
namespace {

SDL_Event KeyEvent(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// The position is in window points with y running down, so tests write it as the height minus the
// engine's y.
SDL_Event MouseButton(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, with y running down.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Sends hand-made SDL events through a feeder to the fixture's engine. The engine belongs to a
// base class, so it exists before the feeder is built and outlives it.
class InputFeederTest : public UiFixture {
 protected:
  // Drops the result of Handle; the test for closing the window calls Handle itself because it
  // needs that result.
  void Feed(const SDL_Event& e) { feeder.Handle(e); }
  engine::Input& In() { return engine.Module<engine::Input>(); }

  frontend::InputFeeder feeder{engine};
};

// The name becomes part of the test's name, so it must be unique in its list and hold just
// letters, digits and underscores.
struct MoveCase {
  const char* name;
  std::vector<SDL_Keycode> held;
  float horizontal, vertical;
};

class MoveKeysTest : public InputFeederTest, public ::testing::WithParamInterface<MoveCase> {};

// Opposite keys add up to zero, as in -1 + 1 for left and D, but two keys for the same direction
// give 1 and not 2. The axes are read with no frame begun after the events, so a key must act on
// them at once. Releasing all the keys must bring both axes back to 0.
TEST_P(MoveKeysTest, wasd_and_the_arrows_drive_the_joystick_axes) {
  for (SDL_Keycode key : GetParam().held) Feed(KeyEvent(key, true));
  EXPECT_FLOAT_EQ(In().GetAxis("Horizontal"), GetParam().horizontal);
  EXPECT_FLOAT_EQ(In().GetAxis("Vertical"), GetParam().vertical);
  for (SDL_Keycode key : GetParam().held) Feed(KeyEvent(key, false));
  EXPECT_FLOAT_EQ(In().GetAxis("Horizontal"), 0);
  EXPECT_FLOAT_EQ(In().GetAxis("Vertical"), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveKeysTest,
                         ::testing::Values(MoveCase{"w", {SDLK_w}, 0, 1}, MoveCase{"a", {SDLK_a}, -1, 0},
                                           MoveCase{"s", {SDLK_s}, 0, -1}, MoveCase{"d", {SDLK_d}, 1, 0},
                                           MoveCase{"up_right", {SDLK_UP, SDLK_RIGHT}, 1, 1},
                                           MoveCase{"left_and_d_cancel", {SDLK_LEFT, SDLK_d}, 0, 0},
                                           MoveCase{"w_and_up_count_once", {SDLK_w, SDLK_UP}, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Space is not a move key, so neither its event nor the start of a frame may overwrite an axis
// that was set from elsewhere. Writing the key state on each frame would reset 0.4 to 0.
TEST_F(InputFeederTest, a_joystick_keeps_the_axes_while_no_move_key_changes) {
  In().SetAxis("Horizontal", 0.4f);
  Feed(KeyEvent(SDLK_SPACE, true));
  feeder.BeginFrame();
  EXPECT_FLOAT_EQ(In().GetAxis("Horizontal"), 0.4f);
}

struct KeyCase {
  const char* name;
  SDL_Keycode sdl;
  engine::KeyCode key;
};

class GameKeysTest : public InputFeederTest, public ::testing::WithParamInterface<KeyCase> {};

// No frame passes between the events and the checks, so the pressed and released flags must be set
// while the event is handled.
TEST_P(GameKeysTest, the_keys_the_game_reads_are_held_and_pressed) {
  Feed(KeyEvent(GetParam().sdl, true));
  EXPECT_TRUE(In().GetKeyDown(GetParam().key));
  EXPECT_TRUE(In().GetKey(GetParam().key));
  Feed(KeyEvent(GetParam().sdl, false));
  EXPECT_FALSE(In().GetKey(GetParam().key));
  EXPECT_TRUE(In().GetKeyUp(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Keys, GameKeysTest,
                         ::testing::Values(KeyCase{"escape_is_back", SDLK_ESCAPE, engine::KeyCode::Escape},
                                           KeyCase{"space", SDLK_SPACE, engine::KeyCode::Space},
                                           KeyCase{"z", SDLK_z, engine::KeyCode::Z},
                                           KeyCase{"q", SDLK_q, engine::KeyCode::Q},
                                           KeyCase{"return", SDLK_RETURN, engine::KeyCode::Return},
                                           KeyCase{"one", SDLK_1, engine::KeyCode::Alpha1},
                                           KeyCase{"five", SDLK_5, engine::KeyCode::Alpha5},
                                           KeyCase{"left_shift", SDLK_LSHIFT, engine::KeyCode::LeftShift}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFeederTest, a_mouse_click_reaches_a_button_through_the_event_system) {
  int clicks = 0;
  engine::GameObject* panel = Panel("OK", {100, 100, 200, 80});
  panel->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  Frames(1);
  // Window points run from the top-left corner: y 600 - 140 is the button's middle row.
  Feed(MouseButton(200, 600 - 140, true));
  // Press and release arrive before the next frame, and the button must still count them as one
  // click.
  Feed(MouseButton(200, 600 - 140, false));
  EXPECT_EQ(In().MousePosition(), glm::vec2(200, 140));
  Frames(1);
  EXPECT_EQ(clicks, 1);
  // A press outside does nothing.
  Feed(MouseButton(20, 20, true));
  // Window point (20, 20) is (20, 580) on the screen, well above the panel, which ends at y 180.
  Feed(MouseButton(20, 20, false));
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputFeederTest, mouse_buttons_movement_and_wheel_become_keys_and_axes) {
  Feed(MouseButton(10, 10, true, SDL_BUTTON_RIGHT));
  // SDL's right button is the engine's button 1, so the number can't be passed on unchanged.
  EXPECT_TRUE(In().GetMouseButton(1));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 50;
  motion.motion.y = 100;
  motion.motion.xrel = 5;
  motion.motion.yrel = -3;
  Feed(motion);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 2;
  Feed(wheel);
  // Movement and wheel reach their axes when a frame begins, scaled by 0.1. SDL's yrel of -3 means
  // upwards and turns into +0.3, and the position's y becomes 600 - 100 = 500.
  feeder.BeginFrame();
  EXPECT_EQ(In().MousePosition(), glm::vec2(50, 500));
  EXPECT_FLOAT_EQ(In().GetAxis("Mouse X"), 0.5f);
  EXPECT_FLOAT_EQ(In().GetAxis("Mouse Y"), 0.3f);
  EXPECT_FLOAT_EQ(In().GetAxis("Mouse ScrollWheel"), 0.2f);
  // A frame without movement reads zero again.
  feeder.BeginFrame();
  EXPECT_FLOAT_EQ(In().GetAxis("Mouse X"), 0);
  EXPECT_FLOAT_EQ(In().GetAxis("Mouse ScrollWheel"), 0);
  // Mouse events SDL makes from touches are not the mouse.
  SDL_Event fromTouch = MouseButton(10, 10, true);
  // A finger already arrives as a touch, so counting its imitation mouse press too would handle
  // one tap twice.
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  Feed(fromTouch);
  EXPECT_FALSE(In().GetMouseButton(0));
}

// SDL's finger ids may be any numbers, while the engine's start at 0 and take the lowest free one:
// 77 becomes 0 and 91 becomes 1. On the 800 x 600 screen (0.25, 0.25) is x 200 and y 600 - 150 =
// 450.
TEST_F(InputFeederTest, fingers_become_touches_in_screen_pixels_from_the_bottom) {
  Feed(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
  Feed(Finger(SDL_FINGERDOWN, 91, 0.5f, 0.5f));
  ASSERT_EQ(In().TouchCount(), 2);
  EXPECT_EQ(In().GetTouch(0).fingerId, 0);
  EXPECT_EQ(In().GetTouch(1).fingerId, 1);
  EXPECT_EQ(In().GetTouch(0).position, glm::vec2(200, 450));
  Feed(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f));
  EXPECT_EQ(In().GetTouch(0).position, glm::vec2(400, 450));
  Feed(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
  EXPECT_EQ(In().GetTouch(0).phase, engine::TouchPhase::Ended);
  // The ended touch can still be read before this frame; its number is free after it. Finger 91
  // keeps number 1 meanwhile, so the new finger gets 0 and stands last in the list.
  Frames(1);
  // The first finger's number is free again.
  Feed(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f));
  EXPECT_EQ(In().Touches().back().fingerId, 0);
}

TEST_F(InputFeederTest, typing_goes_to_the_focused_input_field_and_return_submits) {
  engine::GameObject* fieldObject = Panel("Name", {100, 100, 300, 40});
  auto* field = fieldObject->AddComponent<engine::InputField>();
  std::string ended;
  field->onEndEdit.AddListener([&](std::string text) { ended = std::move(text); });
  Frames(1);
  // Typed text goes to the field with the focus, so the click has to come first.
  Events().Click({200, 120});
  ASSERT_TRUE(field->IsFocused());
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "Mirx");
  Feed(typed);
  // Takes the x off "Mirx", so that the next typed "a" completes "Mira".
  Feed(KeyEvent(SDLK_BACKSPACE, true));
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "a");
  Feed(typed);
  EXPECT_EQ(field->text(), "Mira");
  // Return ends the editing: the handler gets the finished text and the field gives up the focus.
  Feed(KeyEvent(SDLK_RETURN, true));
  EXPECT_EQ(ended, "Mira");
  EXPECT_FALSE(field->IsFocused());
}

// An immediate-mode button reports a click as the result of its own call, so the same button is
// declared again in each pass. The click fed between passes makes the next call return true once,
// and the pass after that reads false. GUI and window both count from the top-left corner, so (60,
// 50) needs no conversion.
TEST_F(InputFeederTest, a_left_click_presses_the_immediate_mode_gui_button_under_it) {
  auto& gui = engine.Module<engine::GuiContext>();
  gui.BeginPass();
  gui.Button({20, 30, 100, 40}, "Spawn");  // from the top-left corner
  Feed(MouseButton(60, 50, true));
  Feed(MouseButton(60, 50, false));
  gui.BeginPass();
  EXPECT_TRUE(gui.Button({20, 30, 100, 40}, "Spawn"));
  gui.BeginPass();
  EXPECT_FALSE(gui.Button({20, 30, 100, 40}, "Spawn")) << "one click, one press";
  Feed(MouseButton(300, 300, true));
  gui.BeginPass();
  EXPECT_FALSE(gui.Button({20, 30, 100, 40}, "Spawn"));
}

// Keeps each pause and resume in order, so a repeated report shows up as an extra entry.
struct Pauses : engine::Component {
  void OnPause(bool paused) override { seen.push_back(paused); }
  std::vector<bool> seen;
};

TEST_F(InputFeederTest, losing_and_regaining_focus_pause_and_resume_once_each) {
  auto* probe = engine.CreateObject("Probe")->AddComponent<Pauses>();
  Frames(1);
  SDL_Event window{};
  window.type = SDL_WINDOWEVENT;
  // Minimizing follows the loss of focus and restoring follows its return, so four events must
  // give two reports: true at the first and false at the third.
  for (Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED,
                       SDL_WINDOWEVENT_RESTORED}) {
    window.window.event = change;
    Feed(window);
  }
  EXPECT_EQ(probe->seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(feeder.Paused());
}

TEST_F(InputFeederTest, closing_the_window_asks_to_quit_and_f3_toggles_the_counter) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // A true result from Handle is the request to quit.
  EXPECT_TRUE(feeder.Handle(quit));
  EXPECT_FALSE(feeder.TakeStatsToggle());
  Feed(KeyEvent(SDLK_F3, true));
  // Taking the toggle also clears it, so one press of F3 is seen once and the second call returns
  // false.
  EXPECT_TRUE(feeder.TakeStatsToggle());
  EXPECT_FALSE(feeder.TakeStatsToggle());
}

}  // namespace
}  // namespace vorlane::testing
