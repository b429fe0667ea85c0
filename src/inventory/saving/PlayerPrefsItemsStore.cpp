/*
 * Passes serialized text to GP_PlayerPrefs under the caller's key and back, testing HasKey first
 * on reading so that a missing key gives nothing while a stored empty string still comes back as a
 * value.
 */
#include "inventory/saving/PlayerPrefsItemsStore.h"

#include "inventory/framework/VelkinLogger.h"
#include "startup/prefs/GP_PlayerPrefs.h"

namespace Velkin::Pallimor {

void PlayerPrefsItemsStore::Write(const std::string& key, const std::string& serializedData) {
  GP_PlayerPrefs::SetString(key, serializedData);
}

std::optional<std::string> PlayerPrefsItemsStore::Read(const std::string& key) {
  if (!GP_PlayerPrefs::HasKey(key)) {
    General::VelkinLogger::LogWarning("No serialized data found with key " + key);
    return std::nullopt;
  }
  return GP_PlayerPrefs::GetString(key, "");
}

}  // namespace Velkin::Pallimor
