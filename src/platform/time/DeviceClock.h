#pragma once
#include "platform/time/DateTime.h"
#include "platform/time/TickSpan.h"
#include "platform/time/TimeZone.h"

namespace platform {

// The device's own clock: wall time the user may change, its zone, and a monotonic uptime that
// no change of the wall time moves.
class DeviceClock : public TimeZone {
 public:
  virtual DateTime UtcNow() const = 0;
  virtual TickSpan Uptime() const = 0;

  // Time passing as if the device had run on for `span`: wall time and uptime move together, so
  // the tamper-resistant clock moves too. False for a clock that cannot be moved.
  virtual bool Advance(TickSpan span) {
    (void)span;
    return false;
  }

  DateTime LocalNow() const { return UtcNow().ToLocal(*this); }
  TickSpan UtcOffset() const { return OffsetFromUtc(UtcNow()); }
};

}  // namespace platform
