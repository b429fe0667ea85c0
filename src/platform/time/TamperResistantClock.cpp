/*
 * Pairs one wall-clock reading with one uptime reading at Start, then answers with that wall time
 * plus the uptime elapsed since. Starting again takes a fresh pair.
 */
#include "platform/time/TamperResistantClock.h"

#include <chrono>

#include "platform/Log.h"
#include "platform/time/DeviceClock.h"

namespace platform {

TamperResistantClock::TamperResistantClock(const DeviceClock& device, Log& log)
    : device_(device), log_(log) {}

void TamperResistantClock::Start() {
  startUtc_ = device_.UtcNow();
  startUptime_ = device_.Uptime();
  running_ = true;
}

void TamperResistantClock::Stop() { running_ = false; }

DateTime TamperResistantClock::UtcNow() const {
  if (!running_) {
    log_.Warning("Tamper-resistant clock is not running: using the device clock");
    return device_.UtcNow();
  }
  // Started at 12:00 with uptime 100 s, a read at uptime 160 s gives 12:01 whatever the wall clock
  // shows.
  return startUtc_ + (device_.Uptime() - startUptime_);
}

DateTime TamperResistantClock::LocalNow() const { return UtcNow().ToLocal(device_); }

std::int64_t TamperResistantClock::Milliseconds() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow() - DateTime::UnixEpoch()).count();
}

}  // namespace platform
