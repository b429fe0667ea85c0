/*
 * Passes SDL events on to the engine's input, the focused input field or the immediate-mode GUI,
 * and pauses the engine with the window's focus. BeginFrame has to come before a frame's Handle
 * calls: Handle adds up pointer movement and wheel steps in members, and the next BeginFrame
 * writes them to the axes and clears them. Keys, buttons and touches reach the engine within
 * Handle itself. Held move keys and finger numbers last between frames, until their up events
 * arrive.
 */
#include "frontend/InputFeeder.h"

#include <string>

#include "engine/Engine.h"
#include "engine/gui/GuiContext.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "frontend/KeyMap.h"

namespace frontend {
namespace {

// Pointer movement and wheel steps as the game's axes read them.
constexpr float kMouseAxisPerPoint = 0.1f;
constexpr float kWheelAxisPerStep = 0.1f;

bool IsMoveKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_w:
    case SDLK_a:
    case SDLK_s:
    case SDLK_d:
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_LEFT:
    case SDLK_RIGHT: return true;
    default: return false;
  }
}

// Null unless there is an event system with a selected object, and that object has an InputField
// which is focused.
engine::InputField* FocusedField(engine::Engine& engine) {
  auto* events = engine.FindModule<engine::EventSystem>();
  if (events == nullptr || events->CurrentSelectedGameObject() == nullptr) return nullptr;
  auto* field = events->CurrentSelectedGameObject()->GetComponent<engine::InputField>();
  return field != nullptr && field->IsFocused() ? field : nullptr;
}

}  // namespace

// Scales points to pixels, then flips y: with a scale of 2 and a screen 1000 high, y = 100 becomes
// 1000 - 200 = 800.
glm::vec2 InputFeeder::ToScreen(float x, float y) const {
  const float height = static_cast<float>(engine_.Module<engine::Screen>().Height());
  return {x * scale_.x, height - y * scale_.y};
}

void InputFeeder::BeginFrame() {
  engine::Input& input = engine_.Module<engine::Input>();
  // Only touch the axes the mouse moved last frame, so scripted values stay.
  if (moved_) {
    input.SetAxis("Mouse X", mouse_delta_.x * kMouseAxisPerPoint);
    input.SetAxis("Mouse Y", mouse_delta_.y * kMouseAxisPerPoint);
    // The flag outlives the movement by one frame: 30 points write 3.0 and keep it set, then the
    // next call writes 0 and clears it. Without that last write the axis would stay at 3.0.
    moved_ = mouse_delta_ != glm::vec2(0);
  }
  if (wheeled_) {
    input.SetAxis("Mouse ScrollWheel", wheel_ * kWheelAxisPerStep);
    wheeled_ = wheel_ != 0;
  }
  mouse_delta_ = {0, 0};
  wheel_ = 0;
}

bool InputFeeder::Handle(const SDL_Event& event) {
  engine::Input& input = engine_.Module<engine::Input>();
  switch (event.type) {
    case SDL_QUIT: return true;
    case SDL_KEYDOWN:
      // Repeats of a held key are dropped, so the engine sees one press until the key comes up.
      if (event.key.repeat == 0) Key(event.key.keysym.sym, true);
      break;
    case SDL_KEYUP: Key(event.key.keysym.sym, false); break;
    case SDL_TEXTINPUT: Text(event.text.text); break;
    case SDL_MOUSEMOTION:
      // SDL also reports touches as a mouse of their own; the finger cases below carry them
      // already, so they would count twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.MousePosition(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      // SDL's y grows downwards, so yrel is negated to make upward movement positive.
      mouse_delta_ +=
          glm::vec2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel));
      moved_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                         : event.button.button == SDL_BUTTON_RIGHT  ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
      if (button < 0) break;
      input.MousePosition(ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.PressMouse(button);
        // The immediate-mode GUI takes its clicks as points from the top-left corner.
        auto* gui = engine_.FindModule<engine::GuiContext>();
        if (button == 0 && gui != nullptr && !gui->Controls().empty())
          gui->ClickAt(
              {static_cast<float>(event.button.x) * scale_.x, static_cast<float>(event.button.y) * scale_.y});
      } else {
        input.ReleaseMouse(button);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // Several wheel events in one frame add up, fractions included.
      wheel_ += event.wheel.preciseY;
      wheeled_ = true;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      engine::Screen& screen = engine_.Module<engine::Screen>();
      // Fingers arrive as shares of the window, from its top-left corner.
      const glm::vec2 at{event.tfinger.x * static_cast<float>(screen.Width()),
                         (1 - event.tfinger.y) * static_cast<float>(screen.Height())};
      if (event.type == SDL_FINGERDOWN) {
        input.BeginTouch(FingerId(event.tfinger.fingerId, true), at);
      } else if (event.type == SDL_FINGERMOTION) {
        input.MoveTouch(FingerId(event.tfinger.fingerId, false), at);
      } else {
        // The touch is moved to where the finger left before it ends, and its number is looked up
        // before the entry is erased.
        input.MoveTouch(FingerId(event.tfinger.fingerId, false), at);
        input.EndTouch(FingerId(event.tfinger.fingerId, false));
        fingers_.erase(event.tfinger.fingerId);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: Focus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: Focus(true); break;
        default: break;
      }
      break;
    default: break;
  }
  return false;
}

bool InputFeeder::TakeStatsToggle() {
  const bool toggled = stats_toggle_;
  stats_toggle_ = false;
  return toggled;
}

void InputFeeder::Key(SDL_Keycode key, bool down) {
  engine::Input& input = engine_.Module<engine::Input>();
  if (key == SDLK_F3 && down) stats_toggle_ = true;
  if (down) {
    // SDL's text events do not bring Backspace or Enter, so a focused field gets them here. The
    // key still goes on to the engine below.
    if (engine::InputField* field = FocusedField(engine_)) {
      if (key == SDLK_BACKSPACE) field->Type("\b");
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER) field->Submit();
    }
  }
  if (const auto code = ToKeyCode(key)) {
    if (down) {
      input.PressKey(*code);
    } else {
      input.ReleaseKey(*code);
    }
  }
  if (IsMoveKey(key)) {
    // Keys are remembered one by one, so letting go of W while the up arrow is held keeps
    // "Vertical" at 1.
    move_keys_[key] = down;
    UpdateMoveAxes();
  }
}

void InputFeeder::UpdateMoveAxes() {
  auto held = [&](SDL_Keycode a, SDL_Keycode b) { return move_keys_[a] || move_keys_[b]; };
  // Opposite keys cancel out: D with the left arrow gives 1 - 1 = 0.
  const float x = (held(SDLK_d, SDLK_RIGHT) ? 1.0f : 0.0f) - (held(SDLK_a, SDLK_LEFT) ? 1.0f : 0.0f);
  const float y = (held(SDLK_w, SDLK_UP) ? 1.0f : 0.0f) - (held(SDLK_s, SDLK_DOWN) ? 1.0f : 0.0f);
  engine::Input& input = engine_.Module<engine::Input>();
  input.SetAxis("Horizontal", x);
  input.SetAxis("Vertical", y);
}

void InputFeeder::Text(const char* text) {
  if (engine::InputField* field = FocusedField(engine_)) {
    field->Type(text);
    return;
  }
  if (auto* gui = engine_.FindModule<engine::GuiContext>()) gui->Type(text);
}

void InputFeeder::Focus(bool focused) {
  // Losing focus and being minimized can both arrive for one change; the second finds the state
  // already set and does not pause again.
  if (focused == !paused_) return;
  paused_ = !focused;
  engine_.Pause(paused_);
}

// Gives a finger the lowest number not in use, kept until it lifts: with 0 and 1 down, lifting 0
// hands 0 to the next finger. An unknown finger gets -2 when `add` is false.
int32_t InputFeeder::FingerId(SDL_FingerID id, bool add) {
  auto it = fingers_.find(id);
  if (it != fingers_.end()) return it->second;
  if (!add) return -2;
  int32_t next = 0;
  // The map is ordered by SDL's ids, not by our numbers, so a raised `next` may match an entry
  // already passed; the scan repeats until one pass finds no match.
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& [sdl, ours] : fingers_)
      if (ours == next) {
        taken = true;
        ++next;
      }
  }
  fingers_[id] = next;
  return next;
}

}  // namespace frontend
