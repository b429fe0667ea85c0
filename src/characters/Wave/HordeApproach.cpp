/*
 * Keeps the horde's two dates in the player prefs, so the approach goes on across scenes and
 * sessions. Begin writes them, Read turns one back into a date, and WholeSecondsBetween gives the
 * countdown a caller derives from them.
 */
#include "characters/Wave/HordeApproach.h"

#include <string>

#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "platform/time/TickSpan.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

// Callers cannot tell a missing date from an unreadable one, as both come back as none; only the
// unreadable text is logged.
std::optional<platform::DateTime> HordeApproach::Read(std::string_view key) {
  if (!GP_PlayerPrefs::HasKey(key)) return std::nullopt;
  const std::string text = GP_PlayerPrefs::GetString(key);
  if (text.empty()) return std::nullopt;
  const auto binary = platform::culture::ParseInt64(text);
  std::optional<platform::DateTime> date;
  if (binary) date = platform::DateTime::FromBinary(*binary, platform::Current().Device());
  if (!date) {
    platform::Current().Log().Warning("The horde's " + std::string(key) + " holds no date-time: \"" + text +
                                      "\"; it counts as absent");
  }
  return date;
}

void HordeApproach::Begin() {
  platform::TamperResistantClock& clock = platform::Current().Clock();
  GameManager::WriteTimestamp(kBeganKey, clock.LocalNow());
  GameManager::WriteTimestamp(kArrivalKey,
                              clock.LocalNow() + platform::TickSpan(platform::DateTime::kTicksPerDay));
}

void HordeApproach::Clear() {
  GP_PlayerPrefs::DeleteKey(kBeganKey);
  GP_PlayerPrefs::DeleteKey(kArrivalKey);
}

// Negative when `to` lies before `from`. The division cuts towards zero: 1.9 s gives 1 and -1.9 s
// gives -1.
std::int64_t HordeApproach::WholeSecondsBetween(const platform::DateTime& from,
                                                const platform::DateTime& to) {
  return (to - from).count() / platform::DateTime::kTicksPerSecond;
}
