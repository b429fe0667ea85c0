#pragma once
// Term lookups in the installed localisation table.
#include <optional>
#include <string>
#include <string_view>

namespace Velkin::Pallimor {

// The translation, or nothing when the term has none (or no services are installed).
std::optional<std::string> TranslateTerm(std::string_view term);
// The translation, or `fallback`.
std::string TranslateOr(std::string_view term, std::string_view fallback);

}  // namespace Velkin::Pallimor
