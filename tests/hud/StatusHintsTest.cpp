// The HUD's four tutorial hints, its two tincture slots and the double-experience countdown.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/Status.h"
#include "hud/TinctureItem.h"
#include "hud/XpItem.h"
#include "platform/culture/DateTimeText.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// Wires a bare Status by hand, with just the objects that the hints, the tincture slots and the
// booster use, so these tests need no HUD template.
class StatusHintsTest : public EngineFixture {
 protected:
  StatusHintsTest() {
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    auto* canvas = engine.CreateObject("Canvas");
    // The canvas stays inactive until the end of the constructor, so the HUD does not become
    // active before its references are filled.
    canvas->SetActive(false);
    hud = canvas->AddComponent<Status>();
    for (auto* hint :
         {&hud->JoysticTutorial, &hud->AutoTutorial, &hud->CraftTutorial, &hud->BuildingTutorial}) {
      *hint = engine.CreateObject("Hint", canvas);
      (*hint)->SetActive(false);
    }
    // The slots are tied to fixed buffs: the first shows the resistance to damage, the second the
    // damage of cold weapons.
    hud->tinctureItem_0 = Slot(canvas, "Resistance");
    hud->tinctureItem_1 = Slot(canvas, "Melee");
    hud->xpBooster = engine.CreateObject("XpBooster", canvas);
    booster = hud->xpBooster->AddComponent<XpItem>();
    booster->timer = engine.CreateObject("Timer", hud->xpBooster.Get())->AddComponent<engine::Text>();
    hud->xpBooster->SetActive(false);
    canvas->SetActive(true);
  }

  // Makes an inactive slot with its icon, timer and parameter texts set. Starting inactive lets a
  // test tell whether the HUD switched the slot on.
  engine::GameObject* Slot(engine::GameObject* parent, const std::string& name) {
    auto* slot = engine.CreateObject(name, parent);
    auto* tincture = slot->AddComponent<TinctureItem>();
    tincture->tinctureIcon = engine.CreateObject("Icon", slot)->AddComponent<engine::Image>();
    tincture->timer = engine.CreateObject("Timer", slot)->AddComponent<engine::Text>();
    tincture->parameter = engine.CreateObject("Parameter", slot)->AddComponent<engine::Text>();
    slot->SetActive(false);
    return slot;
  }

  // The slot must hold a TinctureItem, as those made by Slot do; the result is dereferenced
  // unchecked.
  static TinctureItem& Tincture(const engine::Ref<engine::GameObject>& slot) {
    return *slot->GetComponent<TinctureItem>();
  }

  // Game time in frames of a quarter second (a frame counts at most a third).
  void Seconds(int count) { Frames(count * 4, 0.25f); }

  platform::DateTime Now() const { return platform::Current().Clock().LocalNow(); }

  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
  Status* hud = nullptr;
  XpItem* booster = nullptr;
};

struct HintCase {
  // The preference that is set when the hint is hidden, by the timer or by hand.
  const char* key;
  void (*show)(Status&);
  void (*hide)(Status&);
  engine::GameObject* (*object)(Status&);
  // Reads the flag that tells that the hide has been scheduled.
  bool (*scheduled)(Status&);
};

class StatusHintTest : public StatusHintsTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(StatusHintTest, a_hint_shown_twice_hides_once_thirty_seconds_after_the_first_show) {
  const HintCase& c = GetParam();
  engine::GameObject& hint = *c.object(*hud);
  c.show(*hud);
  EXPECT_TRUE(hint.ActiveSelf());
  EXPECT_TRUE(c.scheduled(*hud));
  // 10 s pass before the second show. If that show started the wait again, the hint would last
  // until 40 s.
  Frames(100, 0.1f);
  c.show(*hud);  // schedules nothing more
  // 19.5 s more make 29.5 s since the first show, just short of the hide.
  Frames(195, 0.1f);
  EXPECT_TRUE(hint.ActiveSelf());
  EXPECT_FALSE(PlayerPrefsX::GetBool(c.key));
  // One more second leads to 30.5 s, past the hide, with room for rounding in the summed frame
  // times.
  Frames(10, 0.1f);
  EXPECT_FALSE(hint.ActiveSelf()) << "30 s after the first show";
  EXPECT_TRUE(PlayerPrefsX::GetBool(c.key));
  c.show(*hud);
  // 40 s is longer than the whole wait, so a newly scheduled hide would have run by now.
  Frames(400, 0.1f);
  EXPECT_TRUE(hint.ActiveSelf()) << "one hide per scene: a third show stays until hidden by hand";
  c.hide(*hud);
  EXPECT_FALSE(hint.ActiveSelf());
}

// Each row binds one hint's key to its show, hide, object and flag. The lambdas capture nothing,
// which is what lets them convert to the plain function pointers of HintCase.
const HintCase kHints[] = {
    {"Hint_Joystic", [](Status& s) { s.EnableJoysticHint(); }, [](Status& s) { s.DisableJoysticHint(); },
     [](Status& s) { return s.JoysticTutorial.Get(); }, [](Status& s) { return s.JoysticInvoke; }},
    {"Hint_Auto", [](Status& s) { s.EnableAutoHint(); }, [](Status& s) { s.DisableAutoHint(); },
     [](Status& s) { return s.AutoTutorial.Get(); }, [](Status& s) { return s.AutoInvoke; }},
    {"Hint_FirstCraft_AxePickaxe", [](Status& s) { s.EnableCraftHint(); },
     [](Status& s) { s.DisableCraftHint(); }, [](Status& s) { return s.CraftTutorial.Get(); },
     [](Status& s) { return s.CraftInvoke; }},
    {"Hint_Building", [](Status& s) { s.EnableBuildingtHint(); }, [](Status& s) { s.DisableBuildingHint(); },
     [](Status& s) { return s.BuildingTutorial.Get(); }, [](Status& s) { return s.BuildingInvoke; }},
};
INSTANTIATE_TEST_SUITE_P(Hints, StatusHintTest, ::testing::ValuesIn(kHints),
                         CaseNames([](const HintCase& c) { return c.key; }));

TEST_F(StatusHintsTest, hiding_a_hint_that_was_never_there_still_records_it) {
  // The hint object is optional: showing and hiding must both cope with the null reference, and
  // the key is still written.
  hud->CraftTutorial = nullptr;
  hud->EnableCraftHint();
  hud->DisableCraftHint();
  EXPECT_TRUE(PlayerPrefsX::GetBool("Hint_FirstCraft_AxePickaxe"));
}

struct TimeCase {
  const char* what;
  double seconds;
  const char* shown;
};

// FormatTime is static, so these cases run without the engine or a HUD.
class TinctureItemTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TinctureItemTimeTest, the_time_left_reads_as_minutes_and_seconds) {
  EXPECT_EQ(TinctureItem::FormatTime(GetParam().seconds), GetParam().shown);
}

const TimeCase kTimes[] = {
    {"an hour", 3600, "60:00"},
    {"59.5 s rounds to the even 60", 59.5, "01:00"},
    {"58.5 s rounds to the even 58", 58.5, "00:58"},
    {"125.6 s", 125.6, "02:06"},
    {"59.7 s", 59.7, "01:00"},
    {"0.4 s", 0.4, "00:00"},
    {"a day", 86400, "1440:00"},
    {"the longest stored date", 4294967295.0, "71582788:15"},
    {"negative", -3, "00:00"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), "00:00"},
    {"infinite", std::numeric_limits<double>::infinity(), "00:00"},
};
INSTANTIATE_TEST_SUITE_P(Times, TinctureItemTimeTest, ::testing::ValuesIn(kTimes),
                         CaseNames([](const TimeCase& c) { return c.what; }));

TEST_F(StatusHintsTest, a_running_tincture_fills_its_slot_with_bonus_and_time_left) {
  manager->resistanceDamage = 10;
  manager->resistanceDamageIcon = 3;
  // End dates are counted in seconds, so 125 more than the current date leaves 2 minutes and 5
  // seconds.
  manager->resistanceDamageDate = manager->GetCurrentDate() + 125;
  // A bonus with a fraction keeps it, "+ 12.5%", while the whole 10 is written without decimals.
  manager->damageColdWeapons = 12.5f;
  manager->damageColdWeaponsIcon = 4;
  manager->damageColdWeaponsDate = manager->GetCurrentDate() + 3600;
  hud->CheckTinctures();
  ASSERT_TRUE(hud->tinctureItem_0->ActiveSelf());
  EXPECT_EQ(Tincture(hud->tinctureItem_0).id, 0);
  EXPECT_EQ(Tincture(hud->tinctureItem_0).parameter->text, "+ 10%");
  EXPECT_EQ(Tincture(hud->tinctureItem_0).timer->text, "02:05");
  ASSERT_TRUE(hud->tinctureItem_1->ActiveSelf());
  EXPECT_EQ(Tincture(hud->tinctureItem_1).id, 1);
  EXPECT_EQ(Tincture(hud->tinctureItem_1).parameter->text, "+ 12.5%");
  EXPECT_EQ(Tincture(hud->tinctureItem_1).timer->text, "60:00");
  EXPECT_EQ(Tincture(hud->tinctureItem_1).tinctureIcon->sprite, nullptr) << "no item database: no icon";

  // Writes the label directly from a number of seconds. 58.5 rounds to the even 58, the same rule
  // as in FormatTime.
  Tincture(hud->tinctureItem_0).TinctureTimer(58.5f);
  EXPECT_EQ(Tincture(hud->tinctureItem_0).timer->text, "00:58") << "the inventory window's countdown";
}

struct LeftCase {
  const char* what;
  std::int64_t offset;  // end date minus now, in seconds
};

class StatusTinctureEndedTest : public StatusHintsTest, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(StatusTinctureEndedTest, a_tincture_with_no_time_left_leaves_its_slot_untouched) {
  // The sum is made in 64 bits, because the offset of the last row does not fit in 32.
  const std::int64_t end = std::int64_t{manager->GetCurrentDate()} + GetParam().offset;
  // Clamped to the range of the stored date before the cast. For the last row the sum lies far
  // below that range, so the smallest 32-bit value is stored.
  manager->resistanceDamageDate = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      end, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  manager->resistanceDamage = 10;
  // A marker text: if it is still there afterwards, the call did not write the timer at all, not
  // even as 00:00.
  Tincture(hud->tinctureItem_0).timer->text = "untouched";
  hud->UpResistanceDamage();
  EXPECT_FALSE(hud->tinctureItem_0->ActiveSelf());
  EXPECT_EQ(Tincture(hud->tinctureItem_0).timer->text, "untouched");
}

const LeftCase kEnded[] = {
    {"ends now", 0},
    {"ended a second ago", -1},
    {"no buff stored", -std::int64_t{1} << 40},
};
INSTANTIATE_TEST_SUITE_P(Ended, StatusTinctureEndedTest, ::testing::ValuesIn(kEnded),
                         CaseNames([](const LeftCase& c) { return c.what; }));

TEST_F(StatusHintsTest, the_largest_stored_end_date_shows_without_overflow) {
  // The exact time left depends on the clock, so the checks below look at the form: a colon is
  // there and no minus sign leads.
  manager->damageColdWeaponsDate = std::numeric_limits<std::int32_t>::max();
  manager->damageColdWeapons = 5;
  hud->UpDamageColdWeapons();
  ASSERT_TRUE(hud->tinctureItem_1->ActiveSelf());
  const std::string shown = Tincture(hud->tinctureItem_1).timer->text;
  EXPECT_NE(shown.find(':'), std::string::npos);
  EXPECT_NE(shown.front(), '-');
}

struct MinutesCase {
  const char* what;
  double minutes;
  const char* shown;
};

class XpItemLabelTest : public ::testing::TestWithParam<MinutesCase> {};

TEST_P(XpItemLabelTest, the_minutes_left_read_as_days_hours_and_minutes) {
  EXPECT_EQ(XpItem::FormatMinutes(GetParam().minutes), GetParam().shown);
}

// The label is days, hours and minutes, with a part of a minute dropped: 1530.4 is 1440 + 60 + 30
// and reads 01:01:30. Days may grow past two digits. The huge value is capped at ten billion
// minutes, which is 6944444 days, 10 hours and 40 minutes.
const MinutesCase kMinutes[] = {
    {"90 minutes", 90, "00:01:30"},
    {"1530.4 minutes", 1530.4, "01:01:30"},
    {"just under a day", 1439.99, "00:23:59"},
    {"a day", 1440, "01:00:00"},
    {"100 days", 144000, "100:00:00"},
    {"negative", -5, "00:00:00"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), "00:00:00"},
    {"beyond the calendar", 1e300, "6944444:10:40"},
};
INSTANTIATE_TEST_SUITE_P(Minutes, XpItemLabelTest, ::testing::ValuesIn(kMinutes),
                         CaseNames([](const MinutesCase& c) { return c.what; }));

TEST_F(StatusHintsTest, a_ninety_minute_booster_reads_00_01_30_and_loses_a_minute_every_sixty_seconds) {
  // Marks the one-time move of the end date as done, so the end set next is used as it stands.
  GP_PlayerPrefs::SetInt("ExperienceTimeUpdate", 1);
  // The extra 30 s keep the start away from a minute's edge, so the label is a steady 90 minutes.
  manager->ExperienceTime(Now() + minutes(90) + seconds(30));
  hud->CheckXpBooster();
  ASSERT_TRUE(hud->xpBooster->ActiveSelf());
  EXPECT_EQ(booster->timer->text, "00:01:30");
  Seconds(59);
  EXPECT_EQ(booster->timer->text, "00:01:30");
  // 61 s have now passed, so the first step, due at 60 s, has run once.
  Seconds(2);
  EXPECT_EQ(booster->timer->text, "00:01:29");
  // Ninety steps later no minute is left and the object hides.
  Seconds(60 * 89);
  // 5401 s after the start 90 steps have run and the label is at zero. The object still shows,
  // since it is the step after this one that hides it.
  EXPECT_EQ(booster->timer->text, "00:00:00");
  EXPECT_TRUE(hud->xpBooster->ActiveSelf());
  Seconds(60);
  EXPECT_FALSE(hud->xpBooster->ActiveSelf());
}

TEST_F(StatusHintsTest, extending_double_experience_while_counting_restarts_from_the_new_end) {
  GP_PlayerPrefs::SetInt("ExperienceTimeUpdate", 1);
  manager->ExperienceTime(Now() + minutes(10) + seconds(30));
  hud->CheckXpBooster();
  // Stops halfway through the first minute, so the old countdown's next step would fall 30 s after
  // the restart.
  Seconds(30);
  manager->ExperienceTime(manager->ExperienceTime() + minutes(24 * 60));
  hud->CheckXpBooster();
  // About 10 minutes were left and 1440 are added, which makes 1 day and 10 minutes.
  EXPECT_EQ(booster->timer->text, "01:00:10");
  // This stretch covers the moment when the old countdown would have stepped. A label that is
  // still the same shows that one countdown runs, not two.
  Seconds(59);
  EXPECT_EQ(booster->timer->text, "01:00:10") << "the old countdown stopped";
  Seconds(2);
  EXPECT_EQ(booster->timer->text, "01:00:09");
}

TEST_F(StatusHintsTest, an_ended_booster_stays_hidden) {
  GP_PlayerPrefs::SetInt("ExperienceTimeUpdate", 1);
  // The end has passed by one second, so there is nothing to count and the object is not switched
  // on.
  manager->ExperienceTime(Now() - seconds(1));
  hud->CheckXpBooster();
  EXPECT_FALSE(hud->xpBooster->ActiveSelf());
  GP_PlayerPrefs::DeleteKey("ExperienceTime");  // "1/1/2000"
  hud->CheckXpBooster();
  EXPECT_FALSE(hud->xpBooster->ActiveSelf());
}

TEST_F(StatusHintsTest, the_first_check_of_an_installation_moves_the_end_to_now_plus_what_was_left_once) {
  manager->dateLiveInGame(Now() - std::chrono::hours(24 * 5));
  // The end lies 48 h after the life start, which is 3 days ago, so without the move the booster
  // would be over. The check takes those 48 h and counts them from now.
  manager->ExperienceTime(manager->dateLiveInGame() + std::chrono::hours(48));
  hud->CheckXpBooster();
  EXPECT_EQ(GP_PlayerPrefs::GetInt("ExperienceTimeUpdate", 0), 1);
  const auto left = manager->ExperienceTime() - Now();
  EXPECT_NEAR(std::chrono::duration<double>(left).count(), 48 * 3600.0, 1);
  EXPECT_TRUE(hud->xpBooster->ActiveSelf());
  // The tolerance is in minutes: 0.02 is 1.2 s.
  EXPECT_NEAR(booster->RemainingMinutes(), 48 * 60, 0.02);

  // With the clock an hour on, a second move would give a different end, so the equality below
  // would fail.
  services.Clock().Advance(std::chrono::hours(1));
  const platform::DateTime kept = manager->ExperienceTime();
  hud->CheckXpBooster();
  EXPECT_EQ(manager->ExperienceTime(), kept) << "once per installation";
}

TEST_F(StatusHintsTest, an_end_before_the_life_start_is_not_moved) {
  // The life starts now and the default end is long before it, so nothing is left to carry over.
  manager->dateLiveInGame(Now());
  hud->CheckXpBooster();  // "1/1/2000"
  EXPECT_EQ(GP_PlayerPrefs::GetInt("ExperienceTimeUpdate", 0), 1);
  // The check is marked as done, yet no end date is written: the default comes back because the
  // key does not exist.
  EXPECT_EQ(GP_PlayerPrefs::GetString("ExperienceTime", "absent"), "absent");
  EXPECT_FALSE(hud->xpBooster->ActiveSelf());
}

TEST_F(StatusHintsTest, a_far_future_stored_end_counts_down_without_overflow) {
  // Zero leaves the one-time move still to be done, so the far date goes through that calculation
  // as well.
  GP_PlayerPrefs::SetInt("ExperienceTimeUpdate", 0);
  // The life began an hour ago, so moving the end as it stands would place it an hour past the
  // last second of the year 9999.
  manager->dateLiveInGame(Now() - std::chrono::hours(1));
  GP_PlayerPrefs::SetString("ExperienceTime", "12/31/9999 23:59:59");
  hud->CheckXpBooster();
  ASSERT_TRUE(hud->xpBooster->ActiveSelf());
  EXPECT_GT(booster->RemainingMinutes(), 0);
  EXPECT_NE(booster->timer->text.front(), '-');
  // Runs past one 60 s step, so the countdown itself is also exercised with the huge value.
  Seconds(61);
  EXPECT_TRUE(hud->xpBooster->ActiveSelf());
}

}  // namespace
}  // namespace vorlane::testing
