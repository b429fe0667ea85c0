#include "locations/LocationSaverLoader.h"

#include <string>

#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

bool LocationSaverLoader::Loaded() const {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || game->CurrentLocation.empty()) return false;
  return !GP_PlayerPrefs::GetString("LocationSave" + game->CurrentLocation).empty();
}
