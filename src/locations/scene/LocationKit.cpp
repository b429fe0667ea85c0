/*
 * Checks a scene for the pieces of the kit and puts the absent ones into words. Missing asks the
 * accessor of each piece for null, except for the music, which it searches for among the scene's
 * objects. WarnIfIncomplete acts on that list and joins it into a single log line.
 */
#include "locations/scene/LocationKit.h"

#include "engine/Engine.h"
#include "hud/Status.h"
#include "hud/music/BackgroundMusic.h"
#include "inventory/framework/InventoryManager.h"
#include "locations/LocationSaverLoader.h"
#include "locations/LocationSettings.h"
#include "locations/daynight/DayNightController.h"
#include "platform/Services.h"
#include "player/PlayerMainCharacterController.h"

namespace LocationKit {

std::vector<std::string> Missing() {
  std::vector<std::string> missing;
  engine::Engine* engine = engine::Engine::Current();
  if (Status::Instance() == nullptr) missing.emplace_back("the HUD");
  if (Velkin::Pallimor::InventoryManager::instance() == nullptr) missing.emplace_back("the item windows");
  if (PlayerMainCharacterController::Instance() == nullptr) missing.emplace_back("the player");
  // With no engine there is nothing to search, so the music counts as missing too. The null test
  // has to come first, since the search goes through that pointer.
  if (engine == nullptr || engine->FindObjectsOfType<BackgroundMusic>(true).empty())
    missing.emplace_back("the music");
  if (DayNightController::Instance() == nullptr) missing.emplace_back("the day-night cycle");
  if (LocationSaverLoader::Instance() == nullptr) missing.emplace_back("the location saver");
  return missing;
}

void WarnIfIncomplete(std::string_view sceneName) {
  // The installed test guards the use of platform::Current() at the end.
  if (LocationSettings::Instance() == nullptr || !platform::Installed()) return;
  const std::vector<std::string> missing = Missing();
  if (missing.empty()) return;
  std::string line = "the scene " + std::string(sceneName) + " places no whole location kit: it has no ";
  for (size_t i = 0; i < missing.size(); ++i) line += (i == 0 ? "" : ", ") + missing[i];
  platform::Current().Log().Warning(line);
}

}  // namespace LocationKit
