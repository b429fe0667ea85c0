#pragma once
// SDL's keys as the engine's key codes; nothing for a key the game does not read.
#include <SDL.h>

#include <optional>

#include "engine/input/KeyCode.h"

namespace frontend {

std::optional<engine::KeyCode> ToKeyCode(SDL_Keycode key);

}  // namespace frontend
