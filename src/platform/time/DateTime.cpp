/*
 * Converts between tick counts, calendar fields, zones and the packed 64-bit form. The factories
 * refuse out-of-range ticks with nullopt, while arithmetic and zone shifts go through Clamped and
 * stop at the ends of the calendar. So ticks_ stays within 0..kMaxTicks, and Civil can divide
 * without handling negative values.
 */
#include "platform/time/DateTime.h"

#include <chrono>
#include <limits>

#include "platform/time/TimeZone.h"

namespace platform {
namespace {
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kKindUtc = 0x4000'0000'0000'0000ull;
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ull;
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;

using std::chrono::days;
using std::chrono::sys_days;

sys_days FirstDay() { return sys_days{std::chrono::year{1} / 1 / 1}; }
}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c, DateTimeKind kind) {
  if (c.year < 1 || c.year > 9999 || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 ||
      c.second < 0 || c.second > 59 || c.subsecondTicks < 0 || c.subsecondTicks >= kTicksPerSecond) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{c.year},
                                         std::chrono::month{static_cast<unsigned>(c.month)},
                                         std::chrono::day{static_cast<unsigned>(c.day)}};
  // ok() knows month lengths and leap years, so 29 February passes for 2024 and fails for 2023.
  if (c.month < 1 || c.month > 12 || c.day < 1 || !date.ok()) return std::nullopt;
  const std::int64_t dayCount = (sys_days{date} - FirstDay()).count();
  const std::int64_t seconds = c.hour * 3600 + c.minute * 60 + c.second;
  return DateTime(dayCount * kTicksPerDay + seconds * kTicksPerSecond + c.subsecondTicks, kind);
}

DateTime DateTime::UnixEpoch() { return *FromCivil({1970, 1, 1}, DateTimeKind::Utc); }

CivilTime DateTime::Civil() const {
  const std::int64_t dayCount = ticks_ / kTicksPerDay;
  const std::int64_t inDay = ticks_ % kTicksPerDay;
  const std::chrono::year_month_day date{FirstDay() + days{dayCount}};
  const std::int64_t seconds = inDay / kTicksPerSecond;
  // At 3725 seconds into the day this gives hour 1, minute 62 % 60 = 2 and second 5.
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(seconds / 3600),
          static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60),
          inDay % kTicksPerSecond};
}

DateTime DateTime::Clamped(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < 0) ticks = 0;
  if (ticks > kMaxTicks) ticks = kMaxTicks;
  return DateTime(ticks, kind);
}

DateTime DateTime::operator+(TickSpan span) const {
  const std::int64_t delta = span.count();
  // Both values stay far from the int64 limits once the span is bounded by the range.
  if (delta > kMaxTicks) return Clamped(kMaxTicks, kind_);
  if (delta < -kMaxTicks) return Clamped(0, kind_);
  // The sum is at most twice kMaxTicks, about 6.3e18, which is under the int64 limit of about
  // 9.2e18.
  return Clamped(ticks_ + delta, kind_);
}

DateTime DateTime::ToUniversal(const TimeZone& zone) const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return Clamped(ticks_ - zone.OffsetFromLocal(*this).count(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocal(const TimeZone& zone) const {
  if (kind_ == DateTimeKind::Local) return *this;
  return Clamped(ticks_ + zone.OffsetFromUtc(*this).count(), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary(const TimeZone& zone) const {
  if (kind_ == DateTimeKind::Local) {
    // Stored through UTC; an instant just before year 1 in UTC wraps below the ceiling.
    std::int64_t stored = ticks_ - zone.OffsetFromLocal(*this).count();
    // A local 01:00 on the first day at UTC+3 gives minus two hours, stored as 2^62 minus two
    // hours. Valid ticks end near 3.16e18, far below 2^62 (about 4.61e18), so FromBinary can tell
    // the two apart.
    if (stored < 0) stored += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | kLocalMask);
  }
  const std::uint64_t kindBits = kind_ == DateTimeKind::Utc ? kKindUtc : 0;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kindBits);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary, const TimeZone& zone) {
  const auto bits = static_cast<std::uint64_t>(binary);
  std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  // The local bit is tested first, so a number with both kind bits set reads as local.
  if ((bits & kLocalMask) != 0) {
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    // The zone takes a DateTime, which cannot hold negative ticks, so the lookup uses a clamped
    // instant while `ticks` keeps its sign for the sum.
    const auto utc = DateTime::Clamped(ticks, DateTimeKind::Utc);
    ticks += zone.OffsetFromUtc(utc).count();
    // With a smaller offset than at writing, the sum can fall before year 1; minus three hours
    // then becomes 21:00 on the first day instead of being refused.
    if (ticks < 0) ticks += kTicksPerDay;
    return FromTicks(ticks, DateTimeKind::Local);
  }
  return FromTicks(ticks, (bits & kKindUtc) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace platform
