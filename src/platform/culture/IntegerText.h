#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::culture {

std::string FormatInt(std::int64_t value);
// At least `minDigits` digits, zeros in front, the sign before them (the "00" pattern).
std::string FormatInt(std::int64_t value, int minDigits);

// Decimal digits with an optional sign, blanks around allowed; nothing when out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace platform::culture
