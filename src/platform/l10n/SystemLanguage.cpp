/*
 * Takes the first locale variable with a value, cuts it down to its leading letters and looks
 * these up in a fixed table. The variable lookup is passed in, so the same steps can run on the
 * process environment or another source.
 */
#include "platform/l10n/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace platform {
namespace {
// The array size must match the number of rows: a spare row would be an empty pair, which matches
// a locale without leading letters.
constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kLanguages{{
    {"en", "English"},
    {"ru", "Russian"},
    {"uk", "Ukrainian"},
    {"be", "Belarusian"},
    {"de", "German"},
    {"fr", "French"},
    {"es", "Spanish"},
    {"it", "Italian"},
    {"pt", "Portuguese"},
    {"pl", "Polish"},
    {"tr", "Turkish"},
    {"zh", "Chinese"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nl", "Dutch"},
    {"cs", "Czech"},
    {"th", "Thai"},
}};
}  // namespace

std::string SystemLanguageFromEnvironment(const EnvironmentLookup& lookup) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(name);
    // An empty variable counts as unset. The first filled one decides alone, even when its code
    // turns out unknown.
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX") return "English";
  std::string code;
  // "pt_BR.UTF-8" stops at "_" and gives "pt", so Portuguese. The casts matter because isalpha and
  // tolower are undefined for negative char values.
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const auto& [known, language] : kLanguages) {
    if (code == known) return std::string(language);
  }
  return "Unknown";
}

std::string SystemLanguageFromEnvironment() {
  return SystemLanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace platform
