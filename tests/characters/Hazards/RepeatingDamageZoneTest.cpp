// The smoke and electric zones: a blow at entry and each second inside, none after leaving, a
// second entry never doubling the blows, a switched-off zone harmless, the player's death
// ending the routine; and the stakes' one blow per step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Hazards/ElectricDamage.h"
#include "characters/Hazards/HazardScene.h"
#include "characters/Hazards/SmokeDamage.h"
#include "characters/Hazards/StakesDamage.h"
#include "support/CaseName.h"

namespace {

// Zones are built on bare objects and given the player's contacts by hand, then frames are run and
// the health lost is compared with the number of blows due. The zone tests cover the running
// routine: how entry starts it and how exit, switching off or death ends it. The stakes tests use
// the same scene, but expect damage from the entry call alone. Checks are made at half seconds
// where a blow could be due, so that a frame of rounding cannot change the count.
class RepeatingDamageZoneTest : public vorlane::testing::HazardScene {
 protected:
  template <class Zone>
  Zone* MakeZone() {
    return engine.CreateObject("Zone")->AddComponent<Zone>();
  }
};

struct StayCase {
  const char* what;
  bool electric;
  int entries;
  float leaveAfter;  // seconds inside
  float watchedFor;  // seconds watched in all
  // Health expected to be gone at the end, at 6 a blow: 3.5 s inside gives blows at 0, 1, 2 and 3
  // s, so 24.
  float lost;
};

class RepeatingDamageZoneStayTest : public RepeatingDamageZoneTest,
                                    public ::testing::WithParamInterface<StayCase> {};

TEST_P(RepeatingDamageZoneStayTest, the_player_loses_a_blow_at_entry_and_each_second_inside) {
  const StayCase& c = GetParam();
  // The two zone types are unrelated pointer types to the conditional operator, so both branches
  // are cast to the shared base.
  RepeatingDamageZone* zone = c.electric ? static_cast<RepeatingDamageZone*>(MakeZone<ElectricDamage>())
                                         : static_cast<RepeatingDamageZone*>(MakeZone<SmokeDamage>());
  // All entries happen before any frame runs. With two entries and 2.5 s inside, both entries
  // strike at once (12), then one routine strikes at 1 s and 2 s (12 more), giving 24; two
  // routines running side by side would give 36.
  for (int i = 0; i < c.entries; ++i) zone->OnContactEnter(PlayerContact());
  Seconds(c.leaveAfter);
  zone->OnContactExit(PlayerContact());
  Seconds(c.watchedFor - c.leaveAfter);
  EXPECT_FLOAT_EQ(Lost(), c.lost);
  EXPECT_FALSE(zone->IsHarming());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatingDamageZoneStayTest,
    ::testing::Values(StayCase{"smoke_for_three_and_a_half_seconds", false, 1, 3.5f, 3.5f, 24},
                      StayCase{"smoke_left_at_half_a_second", false, 1, 0.5f, 4, 6},
                      StayCase{"electricity_for_three_and_a_half_seconds", true, 1, 3.5f, 3.5f, 24},
                      StayCase{"electricity_left_at_half_a_second", true, 1, 0.5f, 4, 6},
                      StayCase{"a_second_entry_restarts_the_blows_and_nothing_hurts_after_leaving", false, 2,
                               2.5f, 5, 24}),
    vorlane::testing::CaseNames([](const StayCase& c) { return std::string(c.what); }));

TEST_F(RepeatingDamageZoneTest, only_the_player_is_hurt) {
  auto* zone = MakeZone<SmokeDamage>();
  engine::GameObject* zombie = engine.CreateObject("Zombie");
  zombie->Tag("Enemy");
  zone->OnContactEnter(ContactWith(zombie));
  Seconds(2);
  EXPECT_FLOAT_EQ(Lost(), 0);
  EXPECT_FALSE(zone->IsHarming());
}

TEST_F(RepeatingDamageZoneTest, a_switched_off_zone_harms_nobody_and_switching_off_stops_the_blows) {
  auto* zone = MakeZone<SmokeDamage>();
  zone->Enabled(false);
  zone->OnContactEnter(PlayerContact());
  Seconds(2);
  EXPECT_FLOAT_EQ(Lost(), 0);
  zone->Enabled(true);
  zone->OnContactEnter(PlayerContact());
  Seconds(1.5f);
  // Two blows of 6, at entry and at 1 s. The earlier entry while switched off must leave no
  // routine behind, or the total would be higher.
  EXPECT_FLOAT_EQ(Lost(), 12);
  zone->Enabled(false);
  Seconds(3);
  EXPECT_FLOAT_EQ(Lost(), 12);
  EXPECT_FALSE(zone->IsHarming());
}

TEST_F(RepeatingDamageZoneTest, the_players_death_ends_the_blows) {
  auto* zone = MakeZone<ElectricDamage>();
  zone->Damage = 40;
  zone->OnContactEnter(PlayerContact());
  Seconds(2.5f);
  EXPECT_TRUE(PlayerDead());
  // Blows of 40 at 0, 1 and 2 s. The third one kills and is counted in full, so health ends at -20
  // and is not held at zero.
  EXPECT_FLOAT_EQ(Lost(), 120);
  Seconds(3);
  EXPECT_TRUE(zone->playerDead);
  EXPECT_FALSE(zone->IsHarming());
  EXPECT_FLOAT_EQ(Lost(), 120) << "no blows on the dead";
}

class StakesDamageTest : public vorlane::testing::HazardScene {};

TEST_F(StakesDamageTest, each_step_onto_the_stakes_costs_ten_and_standing_costs_nothing_more) {
  auto* stakes = engine.CreateObject("Stakes")->AddComponent<StakesDamage>();
  stakes->OnContactEnter(PlayerContact());
  Seconds(3);
  EXPECT_FLOAT_EQ(Lost(), 10);
  stakes->OnContactExit(PlayerContact());
  stakes->OnContactEnter(PlayerContact());
  EXPECT_FLOAT_EQ(Lost(), 20);
  engine::GameObject* zombie = engine.CreateObject("Zombie");
  zombie->Tag("Enemy");
  stakes->OnContactEnter(ContactWith(zombie));
  EXPECT_FLOAT_EQ(Lost(), 20);
}

}  // namespace
