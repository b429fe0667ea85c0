#pragma once
// The icon over the player's interaction target in the window: the picture the HUD's interaction
// button shows while the target is in reach (its tool's or its own), else the target's own icon,
// just above its target marker (or above the object when it has none).
#include <vector>

#include "frontend/WorldDrawer.h"

namespace engine {
class Engine;
}

namespace app {

std::vector<frontend::WorldMark> InteractionMarks(engine::Engine& engine);

}  // namespace app
