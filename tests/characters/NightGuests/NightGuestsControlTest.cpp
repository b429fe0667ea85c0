// The night visitor's controller: the roll of a visit, the hours read at scene start, the
// placement away from the base's parts in a bounded number of draws, the shared door list and
// the farthest exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/NightGuests/NightScene.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

// The controller is tested on its own steps: the roll, the choice of a point, the door list and
// the exits are called directly, while the arrival and the dawn are reached by changing the day
// stage and running frames. Queued random numbers make the placement exact, and a number left over
// at the end shows how many were drawn. The hour of the visit must be set before the controller is
// made, because it is read once at the start.
class NightGuestsControlTest : public NightScene {};

// The bounds leave room for chance: level 8 wins about 16 in 100, so some 320 of 2000 rolls, and
// 260 to 380 is accepted. Level 0 may still win on a draw of exactly zero, hence up to 5.
struct ChanceCase {
  std::string name;
  int level;
  int atLeast;
  int atMost;
};

class NightGuestsControlChanceTest : public NightGuestsControlTest,
                                     public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(NightGuestsControlChanceTest, the_share_of_visits_with_a_visitor_follows_the_level) {
  const ChanceCase& c = GetParam();
  NightGuestsControl* control = MakeControl(c.level);
  int won = 0;
  for (int start = 0; start < 2000; ++start) won += control->CalculateChance() ? 1 : 0;
  EXPECT_GE(won, c.atLeast);
  EXPECT_LE(won, c.atMost);
}

INSTANTIATE_TEST_SUITE_P(Cases, NightGuestsControlChanceTest,
                         ::testing::ValuesIn(std::vector<ChanceCase>{
                             {"level_8_about_16_in_100", 8, 260, 380},
                             {"level_50_every_visit", 50, 2000, 2000},
                             {"level_900_every_visit_under_the_cap", 900, 2000, 2000},
                             {"level_0_none_but_a_zero_draw", 0, 0, 5},
                         }),
                         CaseNames([](const ChanceCase& c) { return c.name; }));

struct HourCase {
  std::string name;
  // Hours as a decimal number, so 1.5 is 01:30 and 0.17 is about 00:10.
  float begunAt;
  bool visitor;
};

class NightGuestsControlHourTest : public NightGuestsControlTest,
                                   public ::testing::WithParamInterface<HourCase> {};

TEST_P(NightGuestsControlHourTest, night_brings_the_won_visitor_by_the_hour_the_visit_began) {
  const HourCase& c = GetParam();
  VisitBeginsAt(c.begunAt);
  Building("House", {0, 0, 0});
  NightGuestsControl* control = MakeControl(50);
  Frames(3);
  // The chance is already won at level 50, so this shows that a won visitor still waits for the
  // night.
  EXPECT_EQ(Visitor(control), nullptr) << "no visitor by day";
  cycle->_currentStage = DayStages::Night;
  Frames(3);
  EXPECT_EQ(Visitor(control) != nullptr, c.visitor);
  // The won chance must be spent once the visitor has come, or the following frames would bring
  // more. For cases without a visitor this check holds whatever the flag is.
  EXPECT_FALSE(control->chanceBool && c.visitor);
}

INSTANTIATE_TEST_SUITE_P(Cases, NightGuestsControlHourTest,
                         ::testing::ValuesIn(std::vector<HourCase>{
                             {"begun_at_01_30_none", 1.5f, false},
                             {"begun_at_00_10_none", 0.17f, false},
                             {"begun_at_02_30", 2.5f, true},
                             {"begun_at_21_00", 21.0f, true},
                         }),
                         CaseNames([](const HourCase& c) { return c.name; }));

TEST_F(NightGuestsControlTest, one_visitor_comes_a_visit_and_one_more_on_each_request) {
  VisitBeginsAt(21);
  Building("House", {0, 0, 0});
  NightGuestsControl* control = MakeControl(50);
  cycle->_currentStage = DayStages::Night;
  // Thirty frames of night, not one, so that a spawn repeated on each frame would show in the
  // count.
  Frames(30);
  engine::GameObject* parent = control->gameObject().FindChild(NightGuestsControl::kParentName);
  EXPECT_EQ(parent->Children().size(), 1u);
  control->startSpawnBool = true;
  Frames(2);
  EXPECT_EQ(parent->Children().size(), 2u);
  // The request is cleared when it is served; left set, it would bring another visitor on every
  // frame.
  EXPECT_FALSE(control->startSpawnBool);
}

TEST_F(NightGuestsControlTest, dawn_sends_visitors_off_only_for_a_visit_begun_after_four) {
  VisitBeginsAt(21);
  NightGuestsControl* control = MakeControl(0);
  cycle->_currentStage = DayStages::Dawn;
  Frames(1);
  EXPECT_TRUE(control->morning);
  cycle->_currentStage = DayStages::Night;
  Frames(1);
  EXPECT_FALSE(control->morning);

  // Exactly four is the edge: it does not count as after four. A new controller is made because
  // the first one has already read 21.
  VisitBeginsAt(4);
  NightGuestsControl* early = MakeControl(0);
  cycle->_currentStage = DayStages::Dawn;
  Frames(1);
  EXPECT_FALSE(early->morning);
}

TEST_F(NightGuestsControlTest, a_candidate_with_one_part_far_enough_is_taken_at_once) {
  Building("Near1", {3, 0, 3});
  Building("Near2", {-2, 0, 4});
  Building("Far", {25, 0, 25});
  NightGuestsControl* control = MakeControl(0);
  // The first two numbers make the candidate (2, 0, 5). It lies about 2.2 and 4.1 units from the
  // near parts but about 30.5 from the far one, and that single distant part is enough to accept
  // it.
  services.Random().QueueFloat(2);
  services.Random().QueueFloat(5);
  services.Random().QueueFloat(30);
  control->FindPointForSpawn();
  EXPECT_EQ(control->spawnPoint, glm::vec3(2, 0, 5));
  // The third queued number is still there, so the search stopped after its first candidate.
  EXPECT_EQ(services.Random().Range(0.0f, 100.0f), 30) << "one draw of two numbers";
}

TEST_F(NightGuestsControlTest, a_base_too_dense_keeps_the_hundredth_draw) {
  Building("Only", {0, 0, 0});
  NightGuestsControl* control = MakeControl(0);
  // Each candidate takes two numbers, x then z, so 200 numbers make 100 candidates. Index 198 is
  // the x of the last one, which makes it (3, 0, 1) while the others are (1, 0, 1); all lie too
  // close to the part at the origin.
  for (int i = 0; i < 200; ++i) services.Random().QueueFloat(i == 198 ? 3.0f : 1.0f);
  // This number marks the end of the queue: a 101st candidate would use it up.
  services.Random().QueueFloat(77);
  control->FindPointForSpawn();
  EXPECT_EQ(control->spawnPoint, glm::vec3(3, 0, 1)) << "the 100th draw";
  EXPECT_EQ(services.Random().Range(0.0f, 100.0f), 77) << "no more than 100 draws";
}

TEST_F(NightGuestsControlTest, without_any_part_the_point_stays_where_it_was) {
  NightGuestsControl* control = MakeControl(0);
  control->FindPointForSpawn();
  EXPECT_EQ(control->spawnPoint, glm::vec3(0));
  EXPECT_TRUE(control->buildings.empty());
}

TEST_F(NightGuestsControlTest, the_door_list_is_refilled_in_place_not_doubled) {
  engine::GameObject* house = Building("House", {0, 0, 0});
  engine::GameObject* shed = Building("Shed", {10, 0, 0});
  engine::GameObject* bare = engine.CreateObject("BarePart");
  bare->Tag("Destructible");
  NightGuestsControl* control = MakeControl(0);
  // The point search runs before the door list is asked for, as it does when a visitor is placed.
  control->FindPointForSpawn();
  const auto first = control->FindDoorInBuildings();
  const auto second = control->FindDoorInBuildings();
  // Visitors hold this same list, so it must be refilled and not replaced, or they would keep an
  // outdated one.
  EXPECT_EQ(first.get(), second.get());
  ASSERT_EQ(second->size(), 2u) << "parts without children add no door";
  EXPECT_EQ((*second)[0].Get(), house);
  EXPECT_EQ((*second)[1].Get(), shed);
}

TEST_F(NightGuestsControlTest, a_part_without_a_grandparent_adds_no_door_and_says_so) {
  engine::GameObject* lone = engine.CreateObject("Lone");
  engine::GameObject* volume = engine::GameObject::Create("Volume", lone);
  volume->Tag("Destructible");
  // The child gets the part past the rule that skips childless parts, so that the missing
  // grandparent is what stops it.
  engine::GameObject::Create("Shape", volume);
  NightGuestsControl* control = MakeControl(0);
  control->FindPointForSpawn();
  EXPECT_TRUE(control->FindDoorInBuildings()->empty());
  EXPECT_TRUE(services.LogLines().Contains("Volume has no grandparent"));
}

TEST_F(NightGuestsControlTest, the_farthest_and_nearest_exit_skip_removed_points_and_keep_the_last_answer) {
  NightGuestsControl* control = MakeControl(0, {{40, 0, 0}, {-20, 0, 0}, {0, 0, 5}});
  engine::GameObject* from = engine.CreateObject("From");
  EXPECT_EQ(control->CalculateDistanceToTarget(control->destroyPoints, true, *from), glm::vec3(40, 0, 0));
  EXPECT_EQ(control->CalculateDistanceToTarget(control->destroyPoints, false, *from), glm::vec3(0, 0, 5));
  engine::Remove(control->destroyPoints[0].Get());
  // One frame lets the removal take effect, so the first entry of destroyPoints no longer refers
  // to an object.
  Frames(1);
  EXPECT_EQ(control->CalculateDistanceToTarget(control->destroyPoints, true, *from), glm::vec3(-20, 0, 0));
  // An empty list gives no new answer, so the result of the previous call, (-20, 0, 0), comes
  // back.
  EXPECT_EQ(control->CalculateDistanceToTarget({}, true, *from), glm::vec3(-20, 0, 0))
      << "the earlier answer";
}

TEST_F(NightGuestsControlTest, without_the_day_night_object_no_night_comes_and_it_says_so) {
  // The day-night object must be gone before the controller is made, so that its lookup at the
  // start finds nothing.
  engine::Remove(&cycle->gameObject());
  Frames(1);
  VisitBeginsAt(21);
  NightGuestsControl* control = MakeControl(50);
  Frames(3);
  EXPECT_TRUE(services.LogLines().Contains("no day-night controller"));
  EXPECT_EQ(Visitor(control), nullptr);
  // The won chance stays unspent, because no night came to use it.
  EXPECT_TRUE(control->chanceBool);
}

}  // namespace
}  // namespace vorlane::testing
