// The trip home from the map carries a pending attack threat out once its drawn hours have
// passed since it was shown: the loot taken and both keys gone; before that, or on a trip to any
// other location, nothing happens.
#include <gtest/gtest.h>

#include <chrono>

#include "characters/Raiders/ThreatOfAttack.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "worldmap/EnterCurrentLocation.h"

namespace vorlane::testing {
namespace {

// Each row is one run of the test below: what names it, drawn goes under the hours key, hoursLater
// moves the clock, target is passed to Enter, and robbed is the expected return value. The same
// flag also decides which keys must be left in the prefs afterwards.
struct TripCase {
  const char* what;
  const char* target;
  int32_t drawn;
  int32_t hoursLater;
  bool robbed;
};

class EnterCurrentLocationTest : public EngineFixture, public ::testing::WithParamInterface<TripCase> {
 protected:
  EnterCurrentLocationTest() { manager = engine.CreateObject("GameManager")->AddComponent<GameManager>(); }

  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
};

// One flag settles all four checks. When robbed is true, Enter returns true, both threat keys are
// gone and RaiderItems exists; when it is false, the keys must survive so that a later trip can
// still carry the threat out.
TEST_P(EnterCurrentLocationTest, the_home_is_robbed_only_after_the_drawn_hours) {
  const TripCase& c = GetParam();
  GameManager::WriteTimestamp(ThreatOfAttack::kShownKey, services.Get().Clock().LocalNow());
  GP_PlayerPrefs::SetInt(ThreatOfAttack::kHoursKey, c.drawn);
  // The clock moves only after the stamp is written, so the time since the showing is hoursLater;
  // in the opposite order it would be zero.
  services.Clock().Advance(std::chrono::hours(c.hoursLater));
  EXPECT_EQ(EnterCurrentLocation::Enter(c.target), c.robbed);
  EXPECT_EQ(GP_PlayerPrefs::HasKey(ThreatOfAttack::kHoursKey), !c.robbed);
  EXPECT_EQ(GP_PlayerPrefs::HasKey(ThreatOfAttack::kShownKey), !c.robbed);
  EXPECT_EQ(GP_PlayerPrefs::HasKey("RaiderItems"), c.robbed) << "the loot is taken";
}

// The first two rows pin the limit: 23 hours are too few for a draw of 24, exactly 24 are enough.
// The last row is 30 hours past a draw of 1, so the target alone holds the robbery back.
const TripCase kTrips[] = {
    {"drawn 24 home after 23 hours nothing", "Level01", 24, 23, false},
    {"drawn 24 home after 24 hours robbery", "Level01", 24, 24, true},
    {"drawn 10 home after 30 hours robbery", "Level01", 10, 30, true},
    {"another location never", "GhostForest", 1, 30, false},
};

INSTANTIATE_TEST_SUITE_P(Trips, EnterCurrentLocationTest, ::testing::ValuesIn(kTrips),
                         CaseNames([](const TripCase& c) { return c.what; }));

class EnterCurrentLocationQuietTest : public EngineFixture {
 protected:
  platform::fakes::PlatformTestServices services;
};

// The first call finds neither key. The second finds one drawn hour but a stamp that is no time,
// so Enter returns false and leaves the hours key in place.
TEST_F(EnterCurrentLocationQuietTest, without_a_threat_or_with_an_unreadable_stamp_nothing_happens) {
  EXPECT_FALSE(EnterCurrentLocation::Enter("Level01"));
  GP_PlayerPrefs::SetInt(ThreatOfAttack::kHoursKey, 1);
  GP_PlayerPrefs::SetString(ThreatOfAttack::kShownKey, "yesterday");
  EXPECT_FALSE(EnterCurrentLocation::Enter("Level01"));
  EXPECT_TRUE(GP_PlayerPrefs::HasKey(ThreatOfAttack::kHoursKey)) << "kept for the next showing";
}

}  // namespace
}  // namespace vorlane::testing
