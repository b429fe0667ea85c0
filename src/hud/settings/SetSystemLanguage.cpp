/*
 * Chooses a first language for a new game. FirstSetLanguage reads the device's language,
 * LanguageFor maps it to a localisation name, and ApplyLanguage switches to it if available.
 * Without platform services nothing is changed.
 */
#include "hud/settings/SetSystemLanguage.h"

#include <array>
#include <utility>

#include "platform/Services.h"
#include "platform/l10n/Localisation.h"
#include "startup/prefs/GP_PlayerPrefs.h"

ENGINE_REGISTER(SetSystemLanguage);

namespace {

// Left is the system's name, right the localisation's. The right side must match the
// localisation's own spelling exactly, or HasLanguage refuses it; the three Chinese entries share
// one name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kLanguages{{
    {"Italian", "Italiano"},
    {"Japanese", "日本語"},
    {"Korean", "한국어"},
    {"Portuguese", "Português (Brasil)"},
    {"Russian", "Русский"},
    {"Spanish", "Español"},
    {"Thai", "ไทย"},
    {"Turkish", "Türk"},
    {"Chinese", "中文"},
    {"ChineseSimplified", "中文"},
    {"ChineseTraditional", "中文"},
    {"French", "Français"},
    {"German", "Deutsche"},
    {"English", "English"},
}};

}  // namespace

void SetSystemLanguage::Describe(engine::TypeDescription&) {}

std::string_view SetSystemLanguage::LanguageFor(std::string_view systemLanguage) {
  for (const auto& [system, name] : kLanguages) {
    if (system == systemLanguage) return name;
  }
  return "English";
}

// Tests that the key exists, not what it holds.
bool SetSystemLanguage::IsGameNew() { return !GP_PlayerPrefs::HasKey("PlayerName"); }

void SetSystemLanguage::FirstSetLanguage() {
  // The services are checked first, since Current() is used right after.
  if (!platform::Installed() || !IsGameNew()) return;
  ApplyLanguage(LanguageFor(platform::Current().Localisation().SystemLanguage()));
}

void SetSystemLanguage::ApplyLanguage(std::string_view language) {
  if (!platform::Installed()) return;
  platform::Localisation& localisation = platform::Current().Localisation();
  if (localisation.HasLanguage(language)) localisation.CurrentLanguage(language);
}
