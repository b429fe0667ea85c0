#pragma once
#include "platform/time/TickSpan.h"

namespace platform {

class DateTime;

// The device's offset from UTC (local = UTC + offset), which may change with daylight saving.
class TimeZone {
 public:
  virtual ~TimeZone() = default;
  virtual TickSpan OffsetFromUtc(const DateTime& utc) const = 0;
  virtual TickSpan OffsetFromLocal(const DateTime& local) const = 0;
};

}  // namespace platform
