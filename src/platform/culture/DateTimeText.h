#pragma once
// Date-time texts in the game's writing culture: "MM/dd/yyyy HH:mm:ss" (24-hour, whole seconds).
// The reader takes month/day/year with one- or two-digit parts ("1/1/2000"), an optional time
// "H:mm" or "H:mm:ss", and an optional "AM"/"PM" as older data may hold. Read values are of
// unspecified kind.
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace platform::culture {

std::string FormatDateTime(const DateTime& value);
// The long forms of the writing culture: "HH:mm:ss" and "dddd, dd MMMM yyyy" ("Monday, 03 January 2000").
std::string FormatLongTime(const DateTime& value);
std::string FormatLongDate(const DateTime& value);
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace platform::culture
