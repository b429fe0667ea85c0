/*
 * Pins down DateTime as a count of 100 ns ticks plus a kind, from calendar fields through
 * arithmetic to the 64-bit binary form. Factories that can refuse their input return a value that
 * tests as false, while arithmetic clamps instead. Local values are written and read through a
 * device clock that supplies the zone offset, so most zone tests set an offset on a fake clock
 * first and then make a round trip.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/time/DateTime.h"
#include "support/CaseName.h"
#include "support/FakeDeviceClock.h"

namespace platform {
namespace {
using namespace std::chrono_literals;

// Dereferences the result unchecked, so callers must pass a date and time that exist.
DateTime At(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  return *DateTime::FromCivil({year, month, day, hour, minute, second}, kind);
}

TEST(DateTimeTest, counts_ticks_from_the_first_day_of_year_one) {
  EXPECT_EQ(DateTime().Ticks(), 0);
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(At(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks(), 630'822'816'000'000'000);
  // A second holds 10,000,000 ticks, so adding 9,999,999 to the last whole second of year 9999
  // lands on the last representable tick.
  EXPECT_EQ(At(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc).Ticks() + 9'999'999, DateTime::kMaxTicks);
}

TEST(DateTimeTest, civil_fields_read_back_what_built_the_value) {
  const auto value = At(2024, 2, 29, 23, 5, 7, DateTimeKind::Unspecified);
  const CivilTime c = value.Civil();
  EXPECT_EQ(c.year, 2024);
  EXPECT_EQ(c.month, 2);
  EXPECT_EQ(c.day, 29);
  EXPECT_EQ(c.hour, 23);
  EXPECT_EQ(c.minute, 5);
  EXPECT_EQ(c.second, 7);
}

TEST(DateTimeTest, dates_that_do_not_exist_are_refused) {
  // Covers a leap day in a common year, months 13 and 0, years on both sides of 1 to 9999, and
  // hour 24, which is refused rather than rolled into the next day.
  const CivilTime bad[] = {{2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1},
                           {0, 1, 1},     {10000, 1, 1}, {2024, 1, 1, 24, 0, 0}};
  for (const auto& c : bad) {
    EXPECT_FALSE(DateTime::FromCivil(c, DateTimeKind::Utc))
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour;
  }
  EXPECT_FALSE(DateTime::FromTicks(-1, DateTimeKind::Utc));
  EXPECT_FALSE(DateTime::FromTicks(DateTime::kMaxTicks + 1, DateTimeKind::Utc));
}

TEST(DateTimeTest, arithmetic_stays_inside_the_calendar) {
  const auto start = At(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ((start + 90s).Civil().minute, 1);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(start + 3600s - start).count(), 3600);
  // Both results would leave the calendar, so they stop at tick 0 and at kMaxTicks instead of
  // wrapping or failing.
  EXPECT_EQ((start - TickSpan(DateTime::kMaxTicks)).Ticks(), 0);
  EXPECT_EQ((start + TickSpan(DateTime::kMaxTicks)).Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ((start + 1s).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, binary_form_of_utc_and_unspecified_sets_only_the_kind_bits) {
  fakes::FakeDeviceClock zone;
  const auto utc = At(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(utc.ToBinary(zone), 5'242'508'834'427'387'904);  // ticks | 1 << 62
  EXPECT_EQ(At(2000, 1, 1, 0, 0, 0, DateTimeKind::Unspecified).ToBinary(zone), 630'822'816'000'000'000);
}

class LocalBinaryTest : public ::testing::TestWithParam<int> {};

TEST_P(LocalBinaryTest, local_values_are_stored_through_utc_and_read_back_as_the_same_local_time) {
  fakes::FakeDeviceClock zone;
  zone.SetOffset(std::chrono::hours(GetParam()));
  const auto local = At(2000, 1, 1, 3, 0, 0, DateTimeKind::Local);
  const std::int64_t binary = local.ToBinary(zone);
  EXPECT_LT(binary, 0) << "the local bit is the sign bit";
  // Clearing the top two bits leaves the 62-bit tick field. With an offset of 3 hours, 03:00 local
  // is stored as midnight UTC; with 14 it is 13:00 on the previous day.
  const auto utcTicks =
      static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & 0x3FFF'FFFF'FFFF'FFFFull);
  EXPECT_EQ(utcTicks,
            local.Ticks() - std::chrono::duration_cast<TickSpan>(std::chrono::hours(GetParam())).count());
  const auto back = DateTime::FromBinary(binary, zone);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Ticks(), local.Ticks());
  EXPECT_EQ(back->Kind(), DateTimeKind::Local);
}

INSTANTIATE_TEST_SUITE_P(Offsets, LocalBinaryTest, ::testing::Values(0, 3, -5, 14, -12),
                         ::vorlane::testing::CaseNames([](int hours) {
                           return "zone " + std::to_string(hours);
                         }));

TEST(DateTimeTest, a_local_value_read_in_another_zone_is_the_same_instant) {
  fakes::FakeDeviceClock moscow;
  moscow.SetOffset(std::chrono::hours(3));
  fakes::FakeDeviceClock london;
  const auto binary = At(2024, 6, 1, 15, 0, 0, DateTimeKind::Local).ToBinary(moscow);
  // 15:00 at +3 is stored as 12:00 UTC, and the second clock has its default offset, so the reader
  // sees 12.
  EXPECT_EQ(DateTime::FromBinary(binary, london)->Civil().hour, 12);
}

TEST(DateTimeTest, the_first_hours_of_year_one_in_an_eastern_zone_survive_the_binary_form) {
  fakes::FakeDeviceClock zone;
  zone.SetOffset(std::chrono::hours(3));
  // Subtracting 3 hours from 01:00 gives -72,000,000,000 ticks, which does not fit the tick field
  // as a plain positive number. The reader has to recover the negative value before it adds the
  // offset back.
  const auto early = At(1, 1, 1, 1, 0, 0, DateTimeKind::Local);  // UTC would be before year 1
  const auto back = DateTime::FromBinary(early.ToBinary(zone), zone);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Ticks(), early.Ticks());
}

TEST(DateTimeTest, binary_numbers_outside_the_calendar_read_as_nothing) {
  fakes::FakeDeviceClock zone;
  // The kind bits are clear here, but the tick field is about 4.6e18, above kMaxTicks at about
  // 3.2e18. Zero below is a valid value, the first tick of year one.
  EXPECT_FALSE(DateTime::FromBinary(0x3FFF'FFFF'FFFF'FFFFll, zone));
  EXPECT_TRUE(DateTime::FromBinary(0, zone));
}

TEST(DateTimeTest, conversions_between_kinds_use_the_zone_offset) {
  fakes::FakeDeviceClock zone;
  zone.SetOffset(std::chrono::hours(-5));
  const auto utc = At(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc);
  const auto local = utc.ToLocal(zone);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.Civil().hour, 7);
  EXPECT_EQ(local.ToUniversal(zone), utc);
  // Applying the offset a second time would give 2 instead of 7.
  EXPECT_EQ(local.ToLocal(zone).Civil().hour, 7) << "already local";
}

}  // namespace
}  // namespace platform
