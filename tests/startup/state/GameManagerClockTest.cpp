/*
 * Drives GameManager with a fake device clock and checks everything it derives from time: 32-bit
 * date stamps, energy refill, the time of day, stored timestamps, the trader's periods and the
 * count of recent deaths. Tests put values into the store before Start when they stand for an
 * earlier run, then move the clock with Pass or the game with Frames. The two are separate: Pass
 * changes what the device reads as now, while the time of day moves with frame time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "platform/time/DateTime.h"
#include "startup/state/GameManagerFixture.h"
#include "support/CaseName.h"

namespace {

using namespace std::chrono_literals;
using startup_testing::GameManagerFixture;

class GameManagerClockTest : public GameManagerFixture {};

// The fake device clock starts at 2024-03-01 12:00:00 UTC.
constexpr std::int32_t kStart = 1709294400;

TEST_F(GameManagerClockTest, current_date_counts_whole_utc_seconds_and_the_local_form_adds_the_zone) {
  EXPECT_EQ(GameManager::CurrentDate(), kStart);
  services.Clock().SetOffset(2h);
  EXPECT_EQ(GameManager::CurrentDateLocal(), kStart + 7200);
  Pass(1500ms);
  EXPECT_EQ(GameManager::CurrentDate(), kStart + 1) << "the fraction is dropped";
}

struct FarClock {
  const char* what;
  platform::TickSpan moved;  // from the fake clock's start
  std::int32_t seconds;      // what the game reads as now
};

class GameManagerFarClockTest : public GameManagerClockTest,
                                public ::testing::WithParamInterface<FarClock> {};

// No zone offset is set in these cases, so the local form must give the same number as the UTC
// one, including at both limits.
TEST_P(GameManagerFarClockTest, a_clock_past_what_32_bit_stamps_hold_reads_as_the_nearest_end) {
  Pass(GetParam().moved);
  EXPECT_EQ(GameManager::CurrentDate(), GetParam().seconds);
  EXPECT_EQ(GameManager::CurrentDateLocal(), GetParam().seconds);
}

// 2^31 seconds after 1970 is 2038-01-19 03:14:08 UTC; -2^31 is 1901-12-13 20:45:52 UTC.
constexpr auto kTo2038 = std::chrono::seconds(std::int64_t{2147483647} - kStart);
// The subtraction needs 64 bits: -2147483648 - 1709294400 is -3856778048, which no 32-bit integer
// holds.
constexpr auto kTo1901 = std::chrono::seconds(std::int64_t{-2147483648} - kStart);
// Each limit is tested on the last value that fits and again beyond it. 13 December 1901 is day
// 347 of its year, so going back 346 days from there lands on 1 January.
INSTANTIATE_TEST_SUITE_P(
    Clocks, GameManagerFarClockTest,
    ::testing::Values(FarClock{"the_last_second_before_2038", kTo2038, 2147483647},
                      FarClock{"one_second_into_2038", kTo2038 + 1s, 2147483647},
                      FarClock{"the_year_2200", kTo2038 + std::chrono::hours(24 * 365 * 162), 2147483647},
                      FarClock{"the_first_second_of_1901_s_range", kTo1901, -2147483648},
                      FarClock{"new_year_1901", kTo1901 - std::chrono::hours(24 * 346), -2147483648}),
    vorlane::testing::CaseNames([](const FarClock& c) { return c.what; }));

// 600 s / 300 gives 2 units, 40 to 42. Another 150 s makes 42.5, which EnergyInt cuts to 42. The
// last 30000 s would add 100 units, so the cap holds the result at 100.
TEST_F(GameManagerClockTest, energy_refills_one_unit_per_300_seconds_up_to_100) {
  GameManager& game = Start();
  game.Energy(40);
  Pass(600s);
  EXPECT_EQ(game.Energy(), 42);
  EXPECT_EQ(game.EnergyInt(), 42);
  Pass(150s);
  EXPECT_EQ(game.EnergyInt(), 42) << "42.5 truncated";
  Pass(30000s);
  EXPECT_EQ(game.Energy(), 100);
}

// The stamp is the moment from which refilling is counted, so a write must renew it together with
// the value, even when the value was clamped (120 to 100, -3 to 0).
TEST_F(GameManagerClockTest, energy_writes_are_clamped_and_restart_the_stamp) {
  GameManager& game = Start();
  game.Energy(120);
  EXPECT_EQ(store.GetFloat("CurrentEnergy"), 100);
  EXPECT_EQ(store.GetInt("TimeChangedEnergy"), kStart);
  Pass(10s);
  game.Energy(-3);
  EXPECT_EQ(store.GetFloat("CurrentEnergy"), 0);
  EXPECT_EQ(store.GetInt("TimeChangedEnergy"), kStart + 10);
}

TEST_F(GameManagerClockTest, stored_energy_loads_and_keeps_refilling_while_the_app_was_closed) {
  store.SetFloat("CurrentEnergy", 40);
  store.SetInt("TimeChangedEnergy", kStart - 600);
  EXPECT_EQ(Start().Energy(), 42);
}

// The gap is 1709294400 + 2147483648 = 3856778048 seconds, above the 32-bit maximum of 2147483647.
// Counted in full it is worth millions of units, which the cap turns into 100.
TEST_F(GameManagerClockTest, a_stamp_far_in_the_past_fills_energy_instead_of_wrapping_the_difference) {
  store.SetFloat("CurrentEnergy", 10);
  store.SetInt("TimeChangedEnergy", std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(Start().Energy(), 100) << "a 32-bit difference would overflow and read as empty";
}

// Comparisons with NaN are false, so an ordinary clamp can let it through, and converting NaN to
// an integer is undefined in C++. It therefore has to become 0 before EnergyInt truncates it.
TEST_F(GameManagerClockTest, stored_energy_that_is_not_a_number_reads_as_empty_and_its_whole_part_is_0) {
  store.SetFloat("CurrentEnergy", std::numeric_limits<float>::quiet_NaN());
  store.SetInt("TimeChangedEnergy", kStart);
  GameManager& game = Start();
  EXPECT_EQ(game.Energy(), 0);
  EXPECT_EQ(game.EnergyInt(), 0);
}

TEST_F(GameManagerClockTest,
       the_day_runs_in_1440_seconds_in_a_location_2880_on_the_map_and_stands_in_the_main_menu) {
  GameManager& game = Start();
  struct Case {
    const char* scene;
    float expected;
  };
  // 1440 steps of 0.5 s are 720 s: 720 / 1440 is half a day in a location, 720 / 2880 a quarter on
  // the map. The tolerance absorbs the rounding of 1440 float additions.
  for (const Case c :
       {Case{"Level01", 0.5f}, Case{"TentTown", 0.5f}, Case{"Locations", 0.25f}, Case{"MainMenu", 0.0f}}) {
    game.CurrentTimeOfDay(0);
    for (int i = 0; i < 1440; ++i) game.AdvanceTimeOfDay(0.5f, c.scene);
    EXPECT_NEAR(game.CurrentTimeOfDay(), c.expected, 1e-4) << c.scene;
  }
}

TEST_F(GameManagerClockTest, passing_midnight_starts_the_day_at_exactly_zero) {
  GameManager& game = Start();
  // 2 s add 2 / 1440, about 0.0014, which takes 0.999 past 1. The excess of about 0.0004 is
  // dropped, not carried into the new day.
  game.CurrentTimeOfDay(0.999f);
  game.AdvanceTimeOfDay(2.0f, "Level01");
  EXPECT_EQ(game.CurrentTimeOfDay(), 0.0f);
  EXPECT_EQ(game.LocalTime.ToString(), "00:00");

  game.CurrentTimeOfDay(1.5f);
  game.AdvanceTimeOfDay(0.1f, "MainMenu");
  EXPECT_EQ(game.CurrentTimeOfDay(), 0.0f) << "a day of 1 or more resets in every scene";
}

TEST_F(GameManagerClockTest, the_frame_step_advances_the_time_of_day) {
  GameManager& game = Start();
  game.CurrentTimeOfDay(0);
  // 30 frames of 0.2 s make 6 s, at the location rate of 1440 s per day.
  Frames(30, 0.2f);
  EXPECT_NEAR(game.CurrentTimeOfDay(), 6.0f / 1440, 1e-6);
}

TEST_F(GameManagerClockTest, world_time_shows_hours_and_minutes_of_the_day) {
  GameManager& game = Start();
  // 0.41 * 24 = 9.84 hours, and 0.84 * 60 = 50.4 minutes, which is cut to 50.
  EXPECT_EQ(game.LocalTime.ToString(), "09:50") << "the default 0.41 is 9.84 hours";
  game.CurrentTimeOfDay(0.5f);
  game.UpdateWorldTime();
  EXPECT_EQ(game.LocalTime.ToString(), "12:00");
  // Hours are limited to 24 and minutes to no less than 0, so 30 and -4 become 24:00.
  EXPECT_EQ(WorldTime::SetTime(30, -4).ToString(), "24:00");
  EXPECT_FLOAT_EQ(GameManager::WorldTimeToInt(WorldTime{18, 30}), 18.5f / 24);
}

TEST_F(GameManagerClockTest,
       a_stored_time_of_day_is_clamped_when_loaded_and_a_full_day_ends_at_the_next_frame) {
  GameManager& game = Start();
  store.SetFloat("LocalTime", 3.0f);
  game.LoadPlayerValues();
  EXPECT_EQ(game.CurrentTimeOfDay(), 1.0f);
  // Loading allows exactly 1.0, and a frame of zero length is enough to turn it into 0: the reset
  // does not depend on time advancing.
  Frames(1, 0);
  EXPECT_EQ(game.CurrentTimeOfDay(), 0.0f);
}

TEST_F(GameManagerClockTest, timestamps_are_the_binary_form_of_the_date_time_as_decimal_text) {
  const auto utc = platform::DateTime::FromCivil({2024, 3, 1, 12, 0, 0}, platform::DateTimeKind::Utc);
  ASSERT_TRUE(utc);
  GameManager::WriteTimestamp("utc", *utc);
  // The UTC kind adds 2^62 to the ticks: 638448912000000000 + 4611686018427387904 gives this
  // number.
  EXPECT_EQ(store.GetString("utc"), "5250134930427387904") << "ticks with the UTC kind bit";

  services.Clock().SetOffset(2h);
  const auto local = platform::DateTime::FromCivil({2024, 3, 1, 14, 0, 0}, platform::DateTimeKind::Local);
  ASSERT_TRUE(local);
  GameManager::WriteTimestamp("local", *local);
  // 14:00 at an offset of two hours is 12:00 UTC, so the ticks are the same 638448912000000000 as
  // above. The local kind sets the top bit, which makes the signed number negative.
  EXPECT_EQ(store.GetString("local"), "-8584923124854775808") << "UTC ticks with the local kind bit";

  const platform::DateTime fallback = platform::DateTime::UnixEpoch();
  EXPECT_EQ(GameManager::ReadTimestamp("local", fallback), *local);
  EXPECT_EQ(GameManager::ReadTimestamp("local", fallback).Kind(), platform::DateTimeKind::Local);
  EXPECT_EQ(GameManager::ReadTimestamp("utc", fallback), *utc);
  EXPECT_EQ(GameManager::ReadTimestamp("missing", fallback), fallback);
  store.SetString("garbled", "yesterday");
  EXPECT_EQ(GameManager::ReadTimestamp("garbled", fallback), fallback);
}

TEST_F(GameManagerClockTest, the_first_start_stamps_the_life_in_game_once) {
  GameManager& game = Start();
  ASSERT_TRUE(store.HasKey("dateLiveInGame"));
  const platform::DateTime first = game.dateLiveInGame();
  Pass(1h);
  EXPECT_EQ(game.dateLiveInGame(), first);
}

// The answers seen here are 1 when a new period may begin, 2 while one is running, -1 while the
// trader is away, and 0 exactly on a boundary. SaveTrader starts the period, and the times in the
// table count from that call.
TEST_F(GameManagerClockTest, the_trader_opens_for_12_hours_of_each_day) {
  GameManager& game = Start();
  EXPECT_EQ(game.GetTrader("Trader"), 0) << "a first run stamps the last period exactly one interval ago";
  Pass(1s);
  EXPECT_EQ(game.GetTrader("Trader"), 1) << "so a moment later a trading period may begin";
  game.SaveTrader("Trader", 17);
  EXPECT_EQ(store.GetInt("TraderBlueprintID"), 17);
  struct Case {
    std::int64_t after;
    std::int32_t answer;
  };
  std::int64_t passed = 0;
  // 43200 s is 12 hours and 86400 s a full day; landing exactly on either gives 0. In between,
  // 1000 is open and 50000 closed, and past the day, at 90000, a new period may begin.
  for (const Case c : {Case{1000, 2}, Case{43200, 0}, Case{50000, -1}, Case{86400, 0}, Case{90000, 1}}) {
    // The table holds times since the period began, while Pass moves the clock by a step, so the
    // part already passed is taken off: 43200 - 1000 = 42200.
    Pass(std::chrono::seconds(c.after - passed));
    passed = c.after;
    EXPECT_EQ(game.GetTrader("Trader"), c.answer) << c.after << " s after the period began";
  }
  // Another name gets 0, and saving under it leaves the trader's blueprint at 17.
  EXPECT_EQ(game.GetTrader("TentTown"), 0);
  game.SaveTrader("TentTown", 3);
  EXPECT_EQ(game.traderBlueprintID, 17);
}

TEST_F(GameManagerClockTest, recent_deaths_count_the_latest_run_younger_than_the_limit) {
  GameManager& game = Start();
  const platform::DateTime now = services.Clock().LocalNow();
  game.SetDeadTime(now - 40min);
  EXPECT_EQ(game.GetDiedStraight(30), 1) << "a single death counts whatever its age";
  game.SetDeadTime(now - 20min);
  game.SetDeadTime(now - 5min);
  // The deaths are now 40, 20 and 5 minutes old. A limit of 30 takes in the latest two and stops
  // at the 40; a limit of 60 takes in all three.
  EXPECT_EQ(game.GetDiedStraight(30), 2);
  EXPECT_EQ(game.GetDiedStraight(60), 3);
  game.StopCollectData();
  EXPECT_EQ(game.GetDiedStraight(30), 0);
  EXPECT_EQ(game.CollectDeadsData, 0);
}

}  // namespace
