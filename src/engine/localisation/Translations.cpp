/*
 * Holds the one translation source and the language signal for the whole program, each created on
 * first use, so they can be used even during static initialisation.
 */
#include "engine/localisation/Translations.h"

namespace engine {
namespace {
TranslationSource& Source() {
  static TranslationSource source;
  return source;
}
}  // namespace

void SetTranslationSource(TranslationSource source) { Source() = std::move(source); }

std::optional<std::string> Translate(std::string_view term) {
  const TranslationSource& source = Source();
  if (!source) return std::nullopt;
  return source(term);
}

Signal<>& LanguageChanged() {
  static Signal<> changed;
  return changed;
}

}  // namespace engine
