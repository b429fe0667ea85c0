#pragma once
// On a new game (no player name stored yet) picks the localisation language from the device's
// system language when its object is created; later the player's own choice stands.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class SetSystemLanguage : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // The localisation language for a system language ("German" -> "Deutsche"); "English" for
  // any language the game has no table entry for.
  static std::string_view LanguageFor(std::string_view systemLanguage);

  void OnCreate() override { FirstSetLanguage(); }
  void FirstSetLanguage();
  static bool IsGameNew();
  // Switches to the language when the localisation has it; otherwise nothing changes.
  static void ApplyLanguage(std::string_view language);
};
