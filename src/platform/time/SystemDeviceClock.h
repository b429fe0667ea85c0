#pragma once
#include <atomic>
#include <cstdint>

#include "platform/time/DeviceClock.h"

namespace platform {

// The system's wall clock, its local zone (TZ rules via the C library) and steady clock, moved
// on by what Advance added (a scripted run skipping hours while the game is "closed").
class SystemDeviceClock final : public DeviceClock {
 public:
  bool Advance(TickSpan span) override;
  DateTime UtcNow() const override;
  TickSpan Uptime() const override;
  TickSpan OffsetFromUtc(const DateTime& utc) const override;
  TickSpan OffsetFromLocal(const DateTime& local) const override;

 private:
  std::atomic<std::int64_t> advanced_ticks_{0};
};

}  // namespace platform
