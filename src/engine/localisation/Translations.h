#pragma once
// The engine's view of the localisation table. The engine does not know the platform; the
// program installs a source that translates terms ("Section/Term") and raises LanguageChanged
// whenever its answers may have changed. Without a source no term has a translation.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Signal.h"

namespace engine {

using TranslationSource = std::function<std::optional<std::string>(std::string_view term)>;

// Replaces the source; an empty function leaves every term untranslated.
void SetTranslationSource(TranslationSource source);
std::optional<std::string> Translate(std::string_view term);
Signal<>& LanguageChanged();

}  // namespace engine
