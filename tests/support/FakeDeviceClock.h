#pragma once
// A device clock the test moves: Advance is time passing (wall time and uptime), SetUtcNow is
// the user changing the device clock (wall time only). The zone has a fixed offset.
#include "platform/time/DeviceClock.h"

namespace platform::fakes {

class FakeDeviceClock final : public DeviceClock {
 public:
  // Starts at 2024-03-01 12:00:00 UTC with offset zero.
  FakeDeviceClock();

  DateTime UtcNow() const override { return utc_; }
  TickSpan Uptime() const override { return uptime_; }
  TickSpan OffsetFromUtc(const DateTime&) const override { return offset_; }
  TickSpan OffsetFromLocal(const DateTime&) const override { return offset_; }

  bool Advance(TickSpan span) override {
    utc_ = utc_ + span;
    uptime_ += span;
    return true;
  }
  void SetUtcNow(const DateTime& utc) { utc_ = utc; }
  void SetOffset(TickSpan offset) { offset_ = offset; }

 private:
  DateTime utc_;
  TickSpan uptime_{};
  TickSpan offset_{};
};

}  // namespace platform::fakes
