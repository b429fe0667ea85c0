/*
 * Looks terms up in the platform's localisation service, treating an empty term or absent services
 * as untranslated.
 */
#include "inventory/items/Translate.h"

#include "platform/Services.h"

namespace Velkin::Pallimor {

std::optional<std::string> TranslateTerm(std::string_view term) {
  if (term.empty() || !platform::Installed()) return std::nullopt;
  return platform::Current().Localisation().Translate(term);
}

std::string TranslateOr(std::string_view term, std::string_view fallback) {
  auto text = TranslateTerm(term);
  // An empty translation still counts as found.
  return text ? *text : std::string(fallback);
}

}  // namespace Velkin::Pallimor
