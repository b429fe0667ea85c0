// GameManager's sense of time: timestamps, stamps stored as date-time texts, the time of day,
// energy, the trader window and the recent deaths.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Services.h"
#include "platform/culture/DateTimeText.h"
#include "platform/culture/IntegerText.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

namespace {

platform::Services& ClockServices() { return platform::Current(); }

constexpr std::string_view kDefaultExperienceTime = "1/1/2000";

// Whole seconds of a span, fraction dropped.
std::int64_t WholeSeconds(platform::TickSpan span) {
  return span.count() / platform::DateTime::kTicksPerSecond;
}

std::int32_t SecondsHeldIn32Bits(std::int64_t seconds) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Stored as 32-bit seconds, as every timer key holds them; differences are taken in 64 bits. A
// clock outside what 32 bits hold (before December 1901, after January 2038) reads as the nearest
// end, so time stands still there instead of jumping to the other end.
std::int32_t GameManager::CurrentDate() {
  return SecondsHeldIn32Bits(WholeSeconds(ClockServices().Clock().UtcNow() - UnixEpoch()));
}

std::int32_t GameManager::CurrentDateLocal() {
  const std::int64_t epochTicks = UnixEpoch().Ticks();
  return SecondsHeldIn32Bits(
      WholeSeconds(platform::TickSpan(ClockServices().Clock().LocalNow().Ticks() - epochTicks)));
}

void GameManager::WriteTimestamp(std::string_view key, const platform::DateTime& time) {
  GP_PlayerPrefs::SetString(key, platform::culture::FormatInt(time.ToBinary(ClockServices().Device())));
}

platform::DateTime GameManager::ReadTimestamp(std::string_view key, const platform::DateTime& defaultValue) {
  const std::string text = GP_PlayerPrefs::GetString(key, "0");
  const auto binary = platform::culture::ParseInt64(text);
  if (!binary) {
    ClockServices().Log().Error("GameManager.ReadTimestamp: " + std::string(key) + " holds no date-time: \"" +
                                text + "\"");
    return defaultValue;
  }
  if (*binary == 0) return defaultValue;
  return platform::DateTime::FromBinary(*binary, ClockServices().Device()).value_or(defaultValue);
}

platform::DateTime GameManager::dateLiveInGame() {
  if (GP_PlayerPrefs::HasKey("dateLiveInGame")) {
    const platform::DateTime now = ClockServices().Clock().LocalNow();
    return ReadTimestamp("dateLiveInGame", now);
  }
  const platform::DateTime now = ClockServices().Clock().LocalNow();
  WriteTimestamp("dateLiveInGame", now);
  return now;
}

void GameManager::dateLiveInGame(const platform::DateTime& value) { WriteTimestamp("dateLiveInGame", value); }

platform::DateTime GameManager::ExperienceTime() const {
  const std::string text = GP_PlayerPrefs::GetString("ExperienceTime", kDefaultExperienceTime);
  if (const auto parsed = platform::culture::ParseDateTime(text)) return *parsed;
  // An unreadable end counts as an end long past.
  return *platform::culture::ParseDateTime(kDefaultExperienceTime);
}

void GameManager::ExperienceTime(const platform::DateTime& value) {
  GP_PlayerPrefs::SetString("ExperienceTime", platform::culture::FormatDateTime(value));
}

std::int32_t GameManager::TimeLastSaveOnDevice() const {
  return GP_PlayerPrefs::GetInt("TimeLastSaveDevice", 0);
}

void GameManager::TimeLastSaveOnDevice(std::int32_t value) {
  GP_PlayerPrefs::SetInt("TimeLastSaveDevice", value);
}

// ---- Time of day

float GameManager::CurrentTimeOfDay() const { return std::clamp(_currentTimeOfDay, 0.0f, 1.0f); }

void GameManager::AdvanceTimeOfDay(float frameTime, std::string_view sceneName) {
  if (sceneName != "MainMenu") {
    const std::int32_t dayLength =
        sceneName == "Locations" ? SecondsInFullDayInMap : SecondsInFullDayInLocation;
    if (dayLength > 0) _currentTimeOfDay += frameTime / static_cast<float>(dayLength);
    // A new day starts at exactly midnight; the remainder is dropped.
    if (_currentTimeOfDay >= 1) _currentTimeOfDay = 0;
    UpdateWorldTime();
  }
  if (_currentTimeOfDay >= 1) _currentTimeOfDay = 0;
}

void GameManager::UpdateWorldTime() {
  // Held to one day either side so the casts stay defined; the clock shows 0..24 anyway.
  const float hours =
      std::isfinite(_currentTimeOfDay) ? std::clamp(_currentTimeOfDay * 24, -24.0f, 48.0f) : 0.0f;
  const float wholeHours = std::floor(hours);
  LocalTime = WorldTime::SetTime(static_cast<std::int32_t>(hours),
                                 static_cast<std::int32_t>((hours - wholeHours) * 60));
}

float GameManager::WorldTimeToInt(const WorldTime& time) {
  return (static_cast<float>(time.Hours) + static_cast<float>(time.Minutes) / 60.0f) / 24.0f;
}

// ---- Energy

float GameManager::Energy() const {
  const std::int64_t elapsed = static_cast<std::int64_t>(CurrentDate()) - _timeChangedEnergy;
  const float energy = _currentEnergy + static_cast<float>(elapsed) / timeOneEnergy;
  // A stored value that is not a number reads as empty (clamp would pass it through, and the
  // whole-number form could not hold it).
  return std::isnan(energy) ? 0.0f : std::clamp(energy, 0.0f, 100.0f);
}

std::int32_t GameManager::EnergyInt() const { return static_cast<std::int32_t>(Energy()); }

void GameManager::Energy(float value) {
  _currentEnergy = std::clamp(value, 0.0f, 100.0f);
  _timeChangedEnergy = CurrentDate();
  GP_PlayerPrefs::SetFloat("CurrentEnergy", _currentEnergy);
  GP_PlayerPrefs::SetInt("TimeChangedEnergy", _timeChangedEnergy);
}

// ---- Trader window

std::int32_t GameManager::GetTrader(std::string_view name) const {
  if (name != "Trader") return 0;
  const std::int64_t elapsed = static_cast<std::int64_t>(CurrentDate()) - traderDat;
  if (elapsed > traderInterval) return 1;
  if (elapsed < traderDurability) return 2;
  if (elapsed > traderDurability) return elapsed < traderInterval ? -1 : 0;
  return 0;
}

void GameManager::SaveTrader(std::string_view name, std::int32_t blueprintID) {
  if (name != "Trader") return;
  traderDat = CurrentDate();
  traderBlueprintID = blueprintID;
  GP_PlayerPrefs::SetInt("TraderDat", traderDat);
  GP_PlayerPrefs::SetInt("TraderBlueprintID", traderBlueprintID);
}

// ---- Recent deaths

void GameManager::SetDeadTime(const platform::DateTime& time) {
  const std::int32_t number = deadTime.empty() ? 1 : deadCount + 1;
  deadCount = number;
  deadTime[number] = time;
}

std::int32_t GameManager::GetDiedStraight(std::int32_t minute) const {
  if (deadTime.size() < 2) return static_cast<std::int32_t>(deadTime.size());
  const platform::DateTime now = ClockServices().Device().LocalNow();
  const platform::TickSpan limit = std::chrono::minutes(minute);
  std::int32_t number = deadCount;
  for (auto found = deadTime.find(number); found != deadTime.end(); found = deadTime.find(--number)) {
    if (now - found->second >= limit) break;
  }
  return deadCount - number;
}

void GameManager::StopCollectData() {
  deadTime.clear();
  CollectDeadsData = 0;
}
