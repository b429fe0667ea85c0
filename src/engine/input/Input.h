#pragma once
// Input as the game reads it: virtual axes ("Horizontal", "Vertical", "Radio_Horizontal"...),
// keys held and pressed this frame, touches and the mouse. Headless, everything is set by a
// script or a test; the desktop front end feeds the same calls. Per engine:
// engine.Module<engine::Input>().
//
// "This frame" means the frame that runs next (or is running): a key pressed between two
// frames reads as down for the whole of the following frame and is cleared at its end.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input : public EngineModule {
 public:
  explicit Input(Engine& engine);

  // The current engine's input; null without an engine.
  static Input* Current();

  // Axes in -1..1; an axis never set reads 0.
  float GetAxis(std::string_view axis) const;
  float GetAxisRaw(std::string_view axis) const { return GetAxis(axis); }
  void SetAxis(std::string_view axis, float value);

  bool GetKey(KeyCode key) const { return held_.count(key) != 0; }
  bool GetKeyDown(KeyCode key) const { return down_.count(key) != 0; }
  bool GetKeyUp(KeyCode key) const { return up_.count(key) != 0; }
  bool AnyKeyDown() const { return !down_.empty(); }
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  // Down and up within one frame.
  void TapKey(KeyCode key);

  // Mouse buttons 0 (left), 1 (right), 2 (middle).
  bool GetMouseButton(int button) const { return GetKey(MouseKey(button)); }
  bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseKey(button)); }
  bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseKey(button)); }
  void PressMouse(int button) { PressKey(MouseKey(button)); }
  void ReleaseMouse(int button) { ReleaseKey(MouseKey(button)); }
  const glm::vec2& MousePosition() const { return mouse_position_; }
  void MousePosition(const glm::vec2& position) { mouse_position_ = position; }

  // Touches of this frame; Ended and Canceled touches are dropped at the frame's end and
  // Began ones turn Stationary.
  int32_t TouchCount() const { return static_cast<int32_t>(touches_.size()); }
  // Out of range gives a default touch (and a log line).
  Touch GetTouch(int32_t index) const;
  const std::vector<Touch>& Touches() const { return touches_; }
  void BeginTouch(int32_t fingerId, const glm::vec2& position);
  void MoveTouch(int32_t fingerId, const glm::vec2& position);
  void EndTouch(int32_t fingerId);
  // Whether the game runs on a phone (gestures and touch handlers differ); off headless.
  bool IsMobilePlatform() const { return mobile_; }
  void IsMobilePlatform(bool mobile) { mobile_ = mobile; }

 private:
  static KeyCode MouseKey(int button);
  void EndFrame();

  std::map<std::string, float, std::less<>> axes_;
  std::set<KeyCode> held_, down_, up_;
  glm::vec2 mouse_position_{0, 0};
  std::vector<Touch> touches_;
  bool mobile_ = false;
};

}  // namespace engine
