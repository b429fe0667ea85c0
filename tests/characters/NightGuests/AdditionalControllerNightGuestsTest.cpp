// The night visitor: the walk to the first door and the wait there, the hunt of a player within
// 8 units counted once, the walk off to the farthest exit at dawn or the player's death and the
// disappearance there, and the chase of a base without parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/NightGuests/NightScene.h"

namespace vorlane::testing {
namespace {

using State = BaseMovementController::CharacterState;

// Each test places a visitor at a chosen spot through the real controller, then changes the day
// stage or the player's state and watches where the visitor goes. The visitor takes its doors and
// the morning flag from that controller. The player's controller keeps the count of hunting
// enemies, which must agree with the visitor's own hunting flag. Tests that are not about hunting
// move the player far off before the visitor arrives, so that he does not draw it away.
class AdditionalControllerNightGuestsTest : public NightScene {
 protected:
  // A visitor placed at `at` by a won night, the player at the origin.
  AdditionalControllerNightGuests* Arrives(const glm::vec3& at) {
    VisitBeginsAt(21);
    control = MakeControl(50);
    Frames(1);
    control->FindPointForSpawn();
    // The point just found is replaced by the test's own, so the spawn does not depend on random
    // draws.
    control->spawnPoint = at;
    control->SpawnNightGuests(kVisitorTemplate, at);
    // Level 50 wins every roll, so without clearing the won chance the coming night would bring a
    // second visitor.
    control->chanceBool = false;
    cycle->_currentStage = DayStages::Night;
    Frames(1);
    return Visitor(control);
  }
  NightGuestsControl* control = nullptr;
};

TEST_F(AdditionalControllerNightGuestsTest, a_visitor_walks_to_the_first_door_and_waits_there) {
  Building("House", {20, 0, 20});
  Building("Shed", {-20, 0, 20});
  rig.agent->Warp({0, 0, -30});
  AdditionalControllerNightGuests* visitor = Arrives({20, 0, 0});
  ASSERT_NE(visitor, nullptr);
  ASSERT_EQ(visitor->doors.get(), control->allDoor.get()) << "the controller's list itself";
  // Idle alone could hold before the walk begins, so the position is checked too. The visitor
  // stops 2 units short of the door at z = 20, at about z = 18, which is past the 17 asked for.
  ASSERT_TRUE(FramesUntil(
      [&] { return visitor->State == State::Idle && visitor->transform().Position().z > 17; }, 1200));
  EXPECT_NEAR(engine::math::Distance(visitor->transform().Position(), {20, 0, 20}), 2, 0.2f);
  Frames(120);
  EXPECT_NEAR(engine::math::Distance(visitor->transform().Position(), {20, 0, 20}), 2, 0.2f) << "it stays";
  EXPECT_FALSE(visitor->isHunting);
}

TEST_F(AdditionalControllerNightGuestsTest, at_dawn_it_walks_to_the_farthest_exit_and_is_gone_there) {
  Building("House", {20, 0, 20});
  rig.agent->Warp({0, 0, -30});
  AdditionalControllerNightGuests* visitor = Arrives({18, 0, 18});
  ASSERT_NE(visitor, nullptr);
  // A Ref turns empty once its object is removed, so it can be polled after the visitor is gone,
  // where a raw pointer could not.
  engine::Ref<engine::GameObject> object(&visitor->gameObject());
  cycle->_currentStage = DayStages::Dawn;
  Frames(1);
  ASSERT_TRUE(control->morning);
  EXPECT_EQ(visitor->State, State::Moving);
  // From (18, 0, 18) this exit is about 42 units away, while the one at (40, 0, 0) is about 28.
  EXPECT_EQ(visitor->moveToPosition, glm::vec3(-20, 0, 0)) << "the exit farthest from it";
  // On the way, past x = 10, the other exit becomes the farther one. Choosing anew during the walk
  // would turn the visitor back and it would never arrive.
  ASSERT_TRUE(FramesUntil([&] { return !object; }, 3000)) << "it keeps to the exit it chose";
}

TEST_F(AdditionalControllerNightGuestsTest, a_fallen_visitor_lies_where_it_fell_at_dawn) {
  Building("House", {20, 0, 20});
  rig.agent->Warp({0, 0, -30});
  AdditionalControllerNightGuests* visitor = Arrives({18, 0, 18});
  ASSERT_NE(visitor, nullptr);
  visitor->gameObject().GetComponent<EnemyCharacterController>()->TakeDamage(1000, DamageType::Hit);
  ASSERT_EQ(visitor->State, State::Dead);
  const glm::vec3 at = visitor->transform().Position();
  cycle->_currentStage = DayStages::Dawn;
  Frames(60);
  EXPECT_EQ(visitor->State, State::Dead);
  EXPECT_EQ(visitor->transform().Position(), at);
}

TEST_F(AdditionalControllerNightGuestsTest, the_players_death_sends_it_off_at_once) {
  Building("House", {20, 0, 20});
  rig.agent->Warp({0, 0, -30});
  AdditionalControllerNightGuests* visitor = Arrives({-15, 0, 0});
  ASSERT_NE(visitor, nullptr);
  rig.mover->State = State::Dead;
  Frames(1);
  EXPECT_FALSE(visitor->heroIsAlive);
  // From (-15, 0, 0) this exit is 55 units away and the one at (-20, 0, 0) only 5.
  EXPECT_EQ(visitor->moveToPosition, glm::vec3(40, 0, 0));
  EXPECT_FALSE(visitor->isHunting);
}

TEST_F(AdditionalControllerNightGuestsTest,
       near_the_player_it_hunts_counted_once_and_its_removal_releases_him) {
  Building("House", {20, 0, 20});
  AdditionalControllerNightGuests* visitor = Arrives({0, 0, 4});
  ASSERT_NE(visitor, nullptr);
  // Checked after every frame, since a hunt counted again on each update would show as a growing
  // number, and a late count as a mismatch.
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    ASSERT_EQ(rig.controller->HuntingEnemiesCount(), visitor->isHunting ? 1 : 0) << "frame " << i;
  }
  EXPECT_TRUE(visitor->isHunting);
  cycle->_currentStage = DayStages::Dawn;
  Frames(1);
  EXPECT_FALSE(visitor->isHunting);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 0);
  // The dawn has to be undone on both the cycle and the controller before the hunt is started by
  // hand, so that the visitor is not sent off again.
  cycle->_currentStage = DayStages::Day;
  control->morning = false;
  visitor->HuntingToHero(true);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 1);
  // It is removed in the middle of the hunt, without HuntingToHero(false), so the removal itself
  // must give the count back.
  engine::Remove(&visitor->gameObject());
  Frames(1);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 0);
}

TEST_F(AdditionalControllerNightGuestsTest, in_a_base_without_parts_it_chases_the_player_on_a_complete_path) {
  rig.agent->Warp({0, 0, -30});
  AdditionalControllerNightGuests* visitor = Arrives({0, 0, 0});
  ASSERT_NE(visitor, nullptr);
  EXPECT_TRUE(visitor->doors->empty());
  Frames(2);
  // The player is 30 units away, well beyond the 8 at which a visitor would notice him; with no
  // door to walk to, it hunts from any such distance.
  EXPECT_TRUE(visitor->isHunting);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 1);
}

TEST_F(AdditionalControllerNightGuestsTest, a_visitor_outside_a_visitor_controller_does_nothing_and_says_so) {
  engine::GameObject* loose = engine.Templates().Instantiate(kVisitorTemplate);
  ASSERT_NE(loose, nullptr);
  // Three units from the player, within hunting range, so the missing controller is the reason it
  // does not hunt.
  loose->transform().Position({0, 0, 3});
  Frames(30);
  EXPECT_TRUE(services.LogLines().Contains("stands under no visitor controller"));
  EXPECT_FALSE(loose->GetComponent<AdditionalControllerNightGuests>()->isHunting);
}

}  // namespace
}  // namespace vorlane::testing
