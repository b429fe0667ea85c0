/*
 * Checks a clock that takes its starting time from the device and then counts elapsed time by
 * itself, so later changes to the device's date do not reach it. Start must come before readings
 * that are meant to be protected; before it, or after Stop, readings come from the device clock.
 * The fixture drives this with a fake device whose time moves on request, and the last two tests
 * use the system clock.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/Log.h"
#include "platform/time/SystemDeviceClock.h"
#include "platform/time/TamperResistantClock.h"
#include "support/FakeDeviceClock.h"
#include "support/PlatformLogRecorder.h"

namespace platform {
namespace {
using namespace std::chrono_literals;

class TamperResistantClockTest : public ::testing::Test {
 protected:
  // Declaration order matters: log_ is built from recorder_, and clock_ from device_ and log_, so
  // each must exist before the next.
  fakes::FakeDeviceClock device_;
  fakes::PlatformLogRecorder recorder_;
  Log log_{recorder_.Writer()};
  TamperResistantClock clock_{device_, log_};
};

TEST_F(TamperResistantClockTest, counts_forward_with_real_time) {
  clock_.Start();
  const auto start = clock_.UtcNow();
  device_.Advance(90s);
  EXPECT_EQ(clock_.UtcNow() - start, 90s);
  EXPECT_EQ(clock_.UtcNow().Kind(), DateTimeKind::Utc);
}

TEST_F(TamperResistantClockTest, ignores_changes_of_the_device_clock) {
  clock_.Start();
  const auto start = clock_.UtcNow();
  // The date jumps 30 days but only 5 seconds elapse, so a clock that read the date again would be
  // off by a month.
  device_.SetUtcNow(device_.UtcNow() + std::chrono::hours(24 * 30));
  device_.Advance(5s);
  EXPECT_EQ(clock_.UtcNow() - start, 5s);
}

TEST_F(TamperResistantClockTest, local_now_adds_the_device_zone_offset) {
  device_.SetOffset(3h);
  clock_.Start();
  EXPECT_EQ(clock_.LocalNow().Kind(), DateTimeKind::Local);
  // Fake time stands still between the two readings, so the difference is exactly the offset.
  EXPECT_EQ(clock_.LocalNow().Ticks() - clock_.UtcNow().Ticks(), TickSpan(3h).count());
}

TEST_F(TamperResistantClockTest, when_stopped_falls_back_to_the_device_clock_with_a_log_line) {
  EXPECT_FALSE(clock_.Running());
  device_.SetUtcNow(*DateTime::FromCivil({2030, 1, 1}, DateTimeKind::Utc));
  EXPECT_EQ(clock_.LocalNow().Civil().year, 2030);
  EXPECT_TRUE(recorder_.Contains("not running"));
  clock_.Start();
  clock_.Stop();
  EXPECT_FALSE(clock_.Running());
  EXPECT_EQ(clock_.UtcNow(), device_.UtcNow());
}

TEST_F(TamperResistantClockTest, milliseconds_count_from_the_unix_epoch) {
  device_.SetUtcNow(*DateTime::FromCivil({1970, 1, 2}, DateTimeKind::Utc));
  clock_.Start();
  device_.Advance(250ms);
  // One day is 86,400,000 ms, and the 250 ms advanced after Start come on top.
  EXPECT_EQ(clock_.Milliseconds(), 86'400'250);
}

TEST(SystemDeviceClockTest, reads_a_plausible_now_and_an_offset_of_whole_minutes) {
  SystemDeviceClock clock;
  EXPECT_GT(clock.UtcNow().Civil().year, 2020);
  EXPECT_EQ(clock.UtcOffset().count() % TickSpan(1min).count(), 0);
  const auto first = clock.Uptime();
  EXPECT_LE(first, clock.Uptime());
}

TEST(SystemDeviceClockTest, moved_on_it_takes_the_tamper_resistant_clock_along) {
  SystemDeviceClock device;
  fakes::PlatformLogRecorder recorder;
  Log log{recorder.Writer()};
  TamperResistantClock clock(device, log);
  clock.Start();
  const DateTime before = clock.UtcNow();
  const DateTime device_before = device.UtcNow();
  // Asserted, since the bounds below mean nothing if the device did not move.
  ASSERT_TRUE(device.Advance(8h));
  // Real time runs on while this runs; a minute of slack is far more than it takes.
  EXPECT_GE(clock.UtcNow() - before, TickSpan(8h));
  EXPECT_LT(clock.UtcNow() - before, TickSpan(8h + 1min));
  EXPECT_GE(device.UtcNow() - device_before, TickSpan(8h));
  EXPECT_LT(device.UtcNow() - device_before, TickSpan(8h + 1min));
}

}  // namespace
}  // namespace platform
