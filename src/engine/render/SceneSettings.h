#pragma once
// The "settings" member of a scene document: what a scene sets beyond its objects.
//
//   "settings": {"ambientLight": [0.2, 0.2, 0.25, 1],
//                "qualityLevels": ["Low", "Medium", "High"],
//                "targetFrameRate": 30, "sleepTimeout": -1,
//                "screenSize": [2160, 1080], "renderingSize": [1080, 540]}
//
// The ambient light belongs to the scene: a scene that names none gets the default. The others
// are engine-wide: a scene that names one changes it, one that does not leaves it as it was.
// The quality level in use is the player's choice, not a scene's, so it is not among them.
// A member of the wrong kind is reported and skipped.
#include "engine/Json.h"

namespace engine {

class Engine;

// Applies the settings of a scene document (the whole document, "settings" may be absent).
void ApplySceneSettings(Engine& engine, const Json& document);
// Every setting as it stands now, in the form above.
Json SceneSettingsToDocument(Engine& engine);

}  // namespace engine
