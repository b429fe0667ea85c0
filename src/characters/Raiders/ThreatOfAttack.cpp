/*
 * Runs the threat popup: activation draws and stores a new threat and restarts the countdown, and
 * each frame redraws the clock and the gold. The button handler relies on the gold count left by
 * the latest frame, then either opens the store or pays, clears the stored threat and hides the
 * popup.
 */
#include "characters/Raiders/ThreatOfAttack.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/culture/IntegerText.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(ThreatOfAttack);

void ThreatOfAttack::Describe(engine::TypeDescription& t) {
  t.Field("timer", &ThreatOfAttack::timer);
  t.Field("CoinPrice", &ThreatOfAttack::CoinPrice);
  t.Field("TextPriceInBtn", &ThreatOfAttack::TextPriceInBtn);
  t.Field("YouHaveCoinUnderBtn", &ThreatOfAttack::YouHaveCoinUnderBtn);
  t.Method("ResetRaidToCoin", &ThreatOfAttack::ResetRaidToCoin);
}

void ThreatOfAttack::OnActivate() {
  if (TextPriceInBtn) TextPriceInBtn->text = platform::culture::FormatInt(CoinPrice);
  platform::Services& services = platform::Current();
  // The integer draw leaves out its upper bound, so the + 1 makes 24 a possible result.
  const int32_t hours = services.Random().Range(1, kMaxHours + 1);
  // The stamp and the hours belong together: ResetRaidToCoin deletes both.
  GameManager::WriteTimestamp(kShownKey, services.Clock().LocalNow());
  GP_PlayerPrefs::SetInt(kHoursKey, hours);
  totalTime = kCountdownSeconds;
}

void ThreatOfAttack::OnFrame() {
  totalTime -= engine().Time().DeltaTime();
  UpdateLevelTimer(totalTime);
  GoldRecalculate();
}

void ThreatOfAttack::UpdateLevelTimer(float totalSeconds) {
  const auto s = static_cast<int32_t>(totalSeconds);
  if (!timer) return;
  using platform::culture::FormatInt;
  // 3725 seconds give 3725 / 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, shown as "01 : 02 : 05".
  timer->text = FormatInt(s / 3600, 2) + " : " + FormatInt(s % 3600 / 60, 2) + " : " + FormatInt(s % 60, 2);
}

void ThreatOfAttack::GoldRecalculate() {
  GameManager* manager = GameManager::Instance();
  CoinNumber = manager != nullptr ? static_cast<int32_t>(manager->gold()) : 0;
  if (YouHaveCoinUnderBtn) YouHaveCoinUnderBtn->text = platform::culture::FormatInt(CoinNumber);
}

void ThreatOfAttack::ResetRaidToCoin() {
  GameManager* manager = GameManager::Instance();
  if (CoinNumber < CoinPrice) {
    if (manager != nullptr) manager->OpenStore("Replenish energy", "coins");
    return;
  }
  if (manager != nullptr) manager->SaveGold(static_cast<float>(CoinNumber - CoinPrice));
  GP_PlayerPrefs::DeleteKey(kShownKey);
  GP_PlayerPrefs::DeleteKey(kHoursKey);
  gameObject().SetActive(false);
}
