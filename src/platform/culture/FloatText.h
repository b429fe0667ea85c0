#pragma once
// Float texts in the game's one writing culture. The general form has at most 7 significant
// digits, "." as decimal point, and exponent form "1E+07" / "1E-05" outside 1e-5 <= |x| < 1e7;
// non-finite values are "Infinity", "-Infinity" and "NaN". The round-trip form (XML values)
// has the fewest digits that read back as the same float, with "INF", "-INF" and "NaN".
#include <optional>
#include <string>
#include <string_view>

namespace platform::culture {

std::string FormatFloat(float value);
std::string FormatFloatRoundTrip(float value);

// Reads either form, surrounding blanks allowed, and what older data may hold: a "," decimal
// separator, a leading "+", "∞". Nothing for anything else, or for a value beyond float's range.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace platform::culture
