#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform::culture {

// "True" / "False".
std::string FormatBool(bool value);
// Either word in any case, blanks around allowed.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace platform::culture
