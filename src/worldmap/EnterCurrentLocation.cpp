/*
 * Settles a pending attack threat just before a trip home. Two preferences carry the threat: when
 * it was shown and how many hours to wait. Once they have passed, both keys are deleted, so a
 * threat is carried out at most once.
 */
#include "worldmap/EnterCurrentLocation.h"

#include <cstdint>

#include "characters/Raiders/ThreatOfAttack.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

bool EnterCurrentLocation::Enter(std::string_view target) {
  if (target != kHomeScene || !GP_PlayerPrefs::HasKey(ThreatOfAttack::kHoursKey)) return false;
  const platform::DateTime shown =
      GameManager::ReadTimestamp(ThreatOfAttack::kShownKey, platform::DateTime{});
  if (shown == platform::DateTime{}) {
    // Without a readable stamp the threat cannot be timed; it waits for the popup's next showing.
    platform::Current().Log().Warning("EnterCurrentLocation: the attack threat has no readable stamp");
    return false;
  }
  const platform::TickSpan passed = platform::Current().Clock().LocalNow() - shown;
  // Whole hours only: with 3 hours drawn, 2 h 59 min counts as 2 and the threat stays pending.
  const std::int64_t hours = passed.count() / (3600 * platform::DateTime::kTicksPerSecond);
  if (hours < GP_PlayerPrefs::GetInt(ThreatOfAttack::kHoursKey, 0)) return false;
  if (GameManager* manager = GameManager::Instance()) manager->RaiderLooting();
  GP_PlayerPrefs::DeleteKey(ThreatOfAttack::kShownKey);
  GP_PlayerPrefs::DeleteKey(ThreatOfAttack::kHoursKey);
  return true;
}
