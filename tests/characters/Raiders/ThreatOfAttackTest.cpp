// The attack-threat popup: each showing draws 1..24 hours and stamps them, replacing a pending
// threat; the 24-hour countdown "HH : MM : SS"; paying the price calls the threat off, too
// little gold opens the store's coins instead.
#include <gtest/gtest.h>

#include <chrono>

#include "characters/Raiders/ThreatOfAttack.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "store/Store.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// The popup is built once and left hidden. Show() then plays one showing, and the hours and the
// stamp it leaves in the prefs are what the tests compare.
class ThreatOfAttackTest : public EngineFixture {
 protected:
  ThreatOfAttackTest() {
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    engine.Templates().Register("UI/StoreMain", [](engine::GameObject& root) {
      engine::GameObject::Create("Shop", &root)->AddComponent<Store>();
    });
    popup = engine.CreateObject("AttackPopup");
    // Hidden before the component is added, so that nothing runs until the price and the text
    // fields are set and a test calls Show().
    popup->SetActive(false);
    threat = popup->AddComponent<ThreatOfAttack>();
    threat->CoinPrice = 50;
    threat->timer = engine.CreateObject("Timer", popup)->AddComponent<engine::Text>();
    threat->TextPriceInBtn = engine.CreateObject("Price", popup)->AddComponent<engine::Text>();
    threat->YouHaveCoinUnderBtn = engine.CreateObject("Gold", popup)->AddComponent<engine::Text>();
  }
  // The number has to be queued before activation, because the draw happens as the popup appears.
  // The zero-length frame fills the texts without taking time off the countdown.
  void Show(int32_t hours) {
    services.Random().QueueInt(hours);
    popup->SetActive(true);
    Frames(1, 0);
  }

  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
  engine::GameObject* popup = nullptr;
  ThreatOfAttack* threat = nullptr;
};

// Gold of 70.6 is shown as 70, cut and not rounded. The countdown starts at the full 24 hours
// although 7 was drawn, so the drawn number stays hidden from the player.
TEST_F(ThreatOfAttackTest, showing_draws_the_hours_stamps_now_and_shows_the_price_and_gold) {
  manager->SaveGold(70.6f);
  Show(7);
  EXPECT_EQ(GP_PlayerPrefs::GetInt(ThreatOfAttack::kHoursKey, 0), 7);
  EXPECT_EQ(GameManager::ReadTimestamp(ThreatOfAttack::kShownKey, {}), services.Get().Clock().LocalNow());
  EXPECT_EQ(threat->TextPriceInBtn->text, "50");
  EXPECT_EQ(threat->YouHaveCoinUnderBtn->text, "70");
  EXPECT_EQ(threat->timer->text, "24 : 00 : 00");
}

TEST_F(ThreatOfAttackTest, a_second_showing_replaces_the_first_stamp_and_number) {
  Show(7);
  // The popup must be hidden first, since only a change to active counts as a new showing. The two
  // hours in between make the old and new stamps differ.
  popup->SetActive(false);
  services.Clock().Advance(std::chrono::hours(2));
  Show(19);
  EXPECT_EQ(GP_PlayerPrefs::GetInt(ThreatOfAttack::kHoursKey, 0), 19);
  EXPECT_EQ(GameManager::ReadTimestamp(ThreatOfAttack::kShownKey, {}), services.Get().Clock().LocalNow());
}

// 3661.7 s are one hour, one minute and 1.7 s, and the fraction is dropped. In the second half two
// frames of 0.5 s take one second off 24:00:00.
TEST_F(ThreatOfAttackTest, the_countdown_shows_hours_minutes_and_seconds_in_two_digits) {
  threat->UpdateLevelTimer(3661.7f);
  EXPECT_EQ(threat->timer->text, "01 : 01 : 01");
  Show(3);
  Frames(2, 0.5f);
  EXPECT_EQ(threat->timer->text, "23 : 59 : 59");
}

// Paying exactly the price is enough. Both keys must go together, since the hours and the stamp
// describe one threat.
TEST_F(ThreatOfAttackTest, paying_the_price_calls_the_threat_off_and_hides_the_popup) {
  manager->SaveGold(50);
  Show(5);
  threat->ResetRaidToCoin();
  EXPECT_FLOAT_EQ(manager->gold(), 0);
  EXPECT_FALSE(GP_PlayerPrefs::HasKey(ThreatOfAttack::kHoursKey));
  EXPECT_FALSE(GP_PlayerPrefs::HasKey(ThreatOfAttack::kShownKey));
  EXPECT_FALSE(popup->ActiveSelf());
}

// One coin short of the price: the store opens, while the gold, the drawn hours and the popup stay
// as they were.
TEST_F(ThreatOfAttackTest, too_little_gold_opens_the_coins_and_the_threat_stays) {
  manager->SaveGold(49);
  Show(5);
  threat->ResetRaidToCoin();
  engine::GameObject* store = engine::GameObject::Find("StoreMain");
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetComponentInChildren<Store>(true)->openedFrom, "Replenish energy");
  EXPECT_EQ(store->GetComponentInChildren<Store>(true)->currentCategory, 4);
  EXPECT_FLOAT_EQ(manager->gold(), 49);
  EXPECT_EQ(GP_PlayerPrefs::GetInt(ThreatOfAttack::kHoursKey, 0), 5);
  EXPECT_TRUE(popup->ActiveSelf());
}

}  // namespace
}  // namespace vorlane::testing
