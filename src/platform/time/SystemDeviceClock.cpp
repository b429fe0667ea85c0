/*
 * Reads wall time and uptime from the standard clocks and zone offsets from the C library. UtcNow
 * and Uptime add the same atomic total, so Advance moves both equally and repeated calls
 * accumulate. When the C library cannot convert a time, the offset falls back to zero, as if the
 * zone were UTC.
 */
#include "platform/time/SystemDeviceClock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

std::time_t UnixSeconds(const DateTime& value) {
  return static_cast<std::time_t>((value.Ticks() - kUnixEpochTicks) / DateTime::kTicksPerSecond);
}
}  // namespace

bool SystemDeviceClock::Advance(TickSpan span) {
  advanced_ticks_ += span.count();
  return true;
}

DateTime SystemDeviceClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + std::chrono::duration_cast<TickSpan>(sinceEpoch) +
         TickSpan(advanced_ticks_.load());
}

// The steady clock's starting point is arbitrary, so only the difference between two readings has
// a meaning.
TickSpan SystemDeviceClock::Uptime() const {
  return std::chrono::duration_cast<TickSpan>(std::chrono::steady_clock::now().time_since_epoch()) +
         TickSpan(advanced_ticks_.load());
}

TickSpan SystemDeviceClock::OffsetFromUtc(const DateTime& utc) const {
  const std::time_t seconds = UnixSeconds(utc);
  std::tm parts{};
  if (localtime_r(&seconds, &parts) == nullptr) return TickSpan::zero();
  return std::chrono::seconds(parts.tm_gmtoff);
}

TickSpan SystemDeviceClock::OffsetFromLocal(const DateTime& local) const {
  const CivilTime c = local.Civil();
  std::tm parts{};
  parts.tm_year = c.year - 1900;
  parts.tm_mon = c.month - 1;
  parts.tm_mday = c.day;
  parts.tm_hour = c.hour;
  parts.tm_min = c.minute;
  parts.tm_sec = c.second;
  // Minus one lets mktime work out from the zone rules whether daylight saving applies.
  parts.tm_isdst = -1;
  if (mktime(&parts) == static_cast<std::time_t>(-1)) return TickSpan::zero();
  return std::chrono::seconds(parts.tm_gmtoff);
}

}  // namespace platform
