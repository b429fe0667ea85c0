/*
 * Writes dates and times in fixed layouts and reads the numeric one back more loosely. The reader
 * keeps a shrinking view of the text: the small helpers remove what they match from its front, so
 * the steps must run in the order of the text, and whatever remains at the end fails the parse.
 * The only range checked here is the 12-hour clock; the other numbers go to FromCivil as read.
 */
#include "platform/culture/DateTimeText.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "platform/culture/TextTrim.h"

namespace platform::culture {
namespace {

// Reads 1..maxDigits decimal digits at the front of `text`.
std::optional<int> TakeNumber(std::string_view& text, std::size_t maxDigits) {
  std::size_t count = 0;
  int value = 0;
  while (count < text.size() && count < maxDigits && std::isdigit(static_cast<unsigned char>(text[count]))) {
    value = value * 10 + (text[count] - '0');
    ++count;
  }
  // On failure the view is left untouched. Digits past the limit stay in it, so "123/" with a
  // limit of 2 yields 12 and then fails on the missing slash.
  if (count == 0) return std::nullopt;
  text.remove_prefix(count);
  return value;
}

// Leaves the text alone on a mismatch, which lets the parser probe for the optional seconds.
bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text[0] != c) return false;
  text.remove_prefix(1);
  return true;
}

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
}

}  // namespace

std::string FormatDateTime(const DateTime& value) {
  const CivilTime c = value.Civil();
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, c.hour,
                c.minute, c.second);
  return buffer;
}

std::string FormatLongTime(const DateTime& value) {
  const CivilTime c = value.Civil();
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", c.hour, c.minute, c.second);
  return buffer;
}

std::string FormatLongDate(const DateTime& value) {
  // Starts with Monday to match the day count modulo 7: 2000-01-03 is 730121 days after day 0, and
  // 730121 % 7 is 0.
  static constexpr std::array<const char*, 7> kDays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                    "Friday", "Saturday", "Sunday"};
  static constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
  const CivilTime c = value.Civil();
  // Day 0 of the calendar, 0001-01-01, was a Monday.
  const auto weekday = static_cast<std::size_t>((value.Ticks() / DateTime::kTicksPerDay) % 7);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d", kDays.at(weekday), c.day,
                kMonths.at(static_cast<std::size_t>(c.month - 1)), c.year);
  return buffer;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  text = Trim(text);
  CivilTime c;
  auto month = TakeNumber(text, 2);
  if (!month || !TakeChar(text, '/')) return std::nullopt;
  auto day = TakeNumber(text, 2);
  if (!day || !TakeChar(text, '/')) return std::nullopt;
  auto year = TakeNumber(text, 4);
  if (!year) return std::nullopt;
  c.month = *month, c.day = *day, c.year = *year;

  SkipBlanks(text);
  // A date alone skips this block and keeps the time that CivilTime starts with; once anything
  // follows, hour and minute are both required.
  if (!text.empty()) {
    auto hour = TakeNumber(text, 2);
    if (!hour || !TakeChar(text, ':')) return std::nullopt;
    auto minute = TakeNumber(text, 2);
    if (!minute) return std::nullopt;
    c.hour = *hour, c.minute = *minute;
    if (TakeChar(text, ':')) {
      auto second = TakeNumber(text, 2);
      if (!second) return std::nullopt;
      c.second = *second;
    }
    SkipBlanks(text);
    if (text == "AM" || text == "PM") {
      if (c.hour < 1 || c.hour > 12) return std::nullopt;
      // The remainder turns 12 into 0 first, so 12 AM is hour 0, 12 PM is 12 and 3 PM is 15.
      c.hour = c.hour % 12 + (text == "PM" ? 12 : 0);
      text = {};
    }
  }
  if (!text.empty()) return std::nullopt;
  return DateTime::FromCivil(c, DateTimeKind::Unspecified);
}

}  // namespace platform::culture
