#pragma once
// "Now" for the game's timers. While running it counts forward from the wall time it saw at
// start on the device's monotonic uptime, so setting the device clock during a run moves nothing.
// When stopped it answers with the device clock and says so in the log.
#include <cstdint>

#include "platform/time/DateTime.h"
#include "platform/time/TickSpan.h"

namespace platform {

class DeviceClock;
class Log;

class TamperResistantClock {
 public:
  TamperResistantClock(const DeviceClock& device, Log& log);

  void Start();
  void Stop();
  bool Running() const { return running_; }

  DateTime UtcNow() const;
  DateTime LocalNow() const;
  // Milliseconds since 1970-01-01 UTC of UtcNow.
  std::int64_t Milliseconds() const;

 private:
  const DeviceClock& device_;
  Log& log_;
  bool running_ = false;
  DateTime startUtc_;
  TickSpan startUptime_{};
};

}  // namespace platform
