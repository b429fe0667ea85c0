#pragma once
// A calendar instant: ticks of 100 ns since 0001-01-01 00:00 (proleptic Gregorian) and a kind.
// The 64-bit binary form stores ticks in bits 0-61 and the kind in bits 62-63 (01 UTC, 10 local,
// 00 unspecified); a local value is stored as its UTC ticks so it reads back as the same instant
// wherever the zone has moved in between. Comparisons look at ticks only, whatever the kind.
#include <compare>
#include <cstdint>
#include <optional>

#include "platform/time/TickSpan.h"

namespace platform {

class TimeZone;

enum class DateTimeKind { Unspecified, Utc, Local };

struct CivilTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  std::int64_t subsecondTicks = 0;
};

class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;

  // Nothing when the ticks fall outside years 1..9999.
  static std::optional<DateTime> FromTicks(std::int64_t ticks, DateTimeKind kind);
  // Nothing for a date or time that does not exist.
  static std::optional<DateTime> FromCivil(const CivilTime& civil, DateTimeKind kind);
  static DateTime UnixEpoch();  // 1970-01-01 00:00 UTC

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  CivilTime Civil() const;

  // Moves by a span, held at the ends of the calendar's range.
  DateTime operator+(TickSpan span) const;
  DateTime operator-(TickSpan span) const { return *this + (-span); }
  TickSpan operator-(const DateTime& other) const { return TickSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // Unspecified counts as local for ToUniversal and as UTC for ToLocal.
  DateTime ToUniversal(const TimeZone& zone) const;
  DateTime ToLocal(const TimeZone& zone) const;

  std::int64_t ToBinary(const TimeZone& zone) const;
  // Nothing for a number no date-time writes (ticks out of range).
  static std::optional<DateTime> FromBinary(std::int64_t binary, const TimeZone& zone);

 private:
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  static DateTime Clamped(std::int64_t ticks, DateTimeKind kind);

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
