#pragma once
// The pieces every location scene places from templates: the HUD, the item windows with the
// inventory managers, the player, the background music, the day-night cycle and the location
// saver. A scene that lacks some of them (a test scene) still plays, with one warning naming them.
#include <string>
#include <string_view>
#include <vector>

namespace LocationKit {

// What the current scene lacks of the kit, in the order above; empty when it is whole.
std::vector<std::string> Missing();
// In a location (a scene with a registry), one warning naming what is missing; nothing else.
void WarnIfIncomplete(std::string_view sceneName);

}  // namespace LocationKit
