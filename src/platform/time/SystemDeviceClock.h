#pragma once
#include "platform/time/DeviceClock.h"

namespace platform {

// The system's wall clock, its local zone (TZ rules via the C library) and steady clock.
class SystemDeviceClock final : public DeviceClock {
 public:
  DateTime UtcNow() const override;
  TickSpan Uptime() const override;
  TickSpan OffsetFromUtc(const DateTime& utc) const override;
  TickSpan OffsetFromLocal(const DateTime& local) const override;
};

}  // namespace platform
