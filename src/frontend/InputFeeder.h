#pragma once
// SDL's events into the engine: keys held and pressed, W A S D and the arrow keys as the
// "Horizontal" and "Vertical" axes (set when one of them changes, so an on-screen joystick keeps
// them otherwise), the mouse's place, buttons, movement ("Mouse X", "Mouse Y") and wheel
// ("Mouse ScrollWheel"), left clicks on the immediate-mode GUI's controls, fingers as touches,
// typing into the focused input field (else the GUI's focused text field), and losing or regaining
// focus as pause and resume. Positions arrive in window points and go to the engine in screen pixels from the
// bottom-left corner.
#include <SDL.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <map>

namespace engine {
class Engine;
}

namespace frontend {

class InputFeeder {
 public:
  explicit InputFeeder(engine::Engine& engine) : engine_(engine) {}

  // Window points to screen pixels (high-density displays have more pixels than points).
  void Scale(const glm::vec2& pixelsPerPoint) { scale_ = pixelsPerPoint; }
  // Clears the per-frame mouse movement and wheel; called before a frame's events.
  void BeginFrame();
  // Feeds one event; true when it asks the program to close.
  bool Handle(const SDL_Event& event);
  // F3 pressed since the last call.
  bool TakeStatsToggle();
  bool Paused() const { return paused_; }

 private:
  glm::vec2 ToScreen(float x, float y) const;
  void Key(SDL_Keycode key, bool down);
  void UpdateMoveAxes();
  void Text(const char* text);
  void Focus(bool focused);
  int32_t FingerId(SDL_FingerID id, bool add);

  engine::Engine& engine_;
  glm::vec2 scale_{1, 1};
  glm::vec2 mouse_delta_{0, 0};
  float wheel_ = 0;
  bool moved_ = false;
  bool wheeled_ = false;
  bool stats_toggle_ = false;
  bool paused_ = false;
  std::map<SDL_Keycode, bool> move_keys_;
  std::map<SDL_FingerID, int32_t> fingers_;
};

}  // namespace frontend
