#pragma once
// The game's one way to ask for a cloud save.
#include <string_view>

class CloudSaveController {
 public:
  static constexpr std::string_view SaveName = "VorlaneSaveSlot";
  static constexpr std::string_view SaveNameIOS = "VorlaneSaveSlot";

  // Starts a cloud save now; the flag has no effect.
  static void SaveGame(bool preSaveToLocal = false);
};
