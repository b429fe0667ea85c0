/*
 * Keeps the input state that feeding calls write and the game reads. The constructor hooks
 * EndFrame to the FrameEnd phase, which clears the key edges and ages the touches, while held keys
 * and axis values last until they are changed.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Diagnostics.h"

namespace engine {

Input::Input(Engine& engine) {
  engine.AddHook(Phase::FrameEnd, [this] { EndFrame(); });
}

Input* Input::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Module<Input>() : nullptr;
}

float Input::GetAxis(std::string_view axis) const {
  auto it = axes_.find(axis);
  return it == axes_.end() ? 0.0f : it->second;
}

void Input::SetAxis(std::string_view axis, float value) {
  axes_[std::string(axis)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::PressKey(KeyCode key) {
  // Only a key that was not yet held gives a down edge, so repeated presses of a held key do not
  // read as new ones.
  if (held_.insert(key).second) down_.insert(key);
}

void Input::ReleaseKey(KeyCode key) {
  if (held_.erase(key) != 0) up_.insert(key);
}

void Input::TapKey(KeyCode key) {
  // held_ is left alone: after a tap GetKeyDown and GetKeyUp are true, yet GetKey stays as it was.
  down_.insert(key);
  up_.insert(key);
}

KeyCode Input::MouseKey(int button) {
  // Other numbers go to the nearest button: 7 gives Mouse2 and -1 gives Mouse0.
  return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Mouse0) + std::clamp(button, 0, 2));
}

Touch Input::GetTouch(int32_t index) const {
  if (index < 0 || index >= TouchCount()) {
    Report(LogLevel::Warning, "input: no touch at index " + std::to_string(index));
    return Touch{};
  }
  return touches_[static_cast<size_t>(index)];
}

void Input::BeginTouch(int32_t fingerId, const glm::vec2& position) {
  // A finger has one entry at most, so a repeated begin replaces the old touch.
  std::erase_if(touches_, [&](const Touch& t) { return t.fingerId == fingerId; });
  touches_.push_back(Touch{fingerId, position, {0, 0}, TouchPhase::Began, 1});
}

void Input::MoveTouch(int32_t fingerId, const glm::vec2& position) {
  for (auto& t : touches_) {
    if (t.fingerId != fingerId || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    t.deltaPosition = position - t.position;
    t.position = position;
    // A touch that moves in its first frame stays Began, so readers do not miss its start.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
  }
}

void Input::EndTouch(int32_t fingerId) {
  for (auto& t : touches_) {
    if (t.fingerId == fingerId && t.phase != TouchPhase::Canceled) t.phase = TouchPhase::Ended;
  }
}

void Input::EndFrame() {
  down_.clear();
  up_.clear();
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
}

}  // namespace engine
