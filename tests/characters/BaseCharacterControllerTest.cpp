// The character controller base: start position and health at the first frame, registration in
// the scene registry, and the distance routine on the scripted navigation.
#include <gtest/gtest.h>

#include <string>

#include "characters/BaseCharacterController.h"
#include "characters/BaseMovementController.h"
#include "characters/EnemyMovementController.h"
#include "characters/Survivors/SurvivorMovementController.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "locations/LocationSettings.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/characters/TargetDummy.h"
#include "support/player/PlayerRig.h"

namespace {

using engine::NavPath;
using engine::NavPathStatus;
using vorlane::testing::TargetDummy;
using State = BaseMovementController::CharacterState;

// Like a raider's mover: a subclass of the enemy mover, so not tracked through a hidden agent.
class DerivedEnemyMover : public EnemyMovementController {};

// Builds characters on a scripted navigation, so a test decides what path a query gets and can
// count the queries. Most tests follow one order: player and dummies first, then frames, since
// start values, registration and the distance routine take effect from a character's first frame
// on.
class BaseCharacterControllerTest : public vorlane::testing::EngineFixture {
 protected:
  // The mover type is a template parameter because the way a character plans depends on its exact
  // mover class. The agent and the mover are added before the dummy, so both are already on the
  // object when the dummy joins it.
  template <class Mover = BaseMovementController>
  TargetDummy* Dummy(const std::string& name, glm::vec3 at, bool withAgent = true) {
    auto* object = engine.CreateObject(name);
    object->transform().Position(at);
    if (withAgent) object->AddComponent<engine::NavAgent>();
    object->AddComponent<Mover>();
    return object->AddComponent<TargetDummy>();
  }
  LocationSettings* Registry() {
    return engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
  }
  vorlane::testing::PlayerRig Player(glm::vec3 at = {0, 0, 0}) {
    return vorlane::testing::MakePlayer(engine, at);
  }

  platform::fakes::PlatformTestServices services;
  // UseScripted runs while the fixture is being built, before a test body creates its first
  // character, so no path is planned on another navigation.
  engine::ScriptedNavigation& nav = engine.Module<engine::NavigationService>().UseScripted();
};

struct StartCase {
  std::string name;
  glm::vec3 scenePosition;
  glm::vec3 restored;  // set before the first frame, as a saver does; zero: none
  glm::vec3 startPosition;
  glm::vec3 standsAt;
};

class BaseCharacterControllerStartTest : public BaseCharacterControllerTest,
                                         public ::testing::WithParamInterface<StartCase> {};

TEST_P(BaseCharacterControllerStartTest, the_first_frame_fixes_the_start_position) {
  const StartCase& c = GetParam();
  TargetDummy* dummy = Dummy("Zombie", c.scenePosition, false);
  // Written between creation and the first frame, the moment at which a restored position has to
  // be in place. A zero vector leaves the dummy as if nothing had been restored.
  dummy->StartPosition = c.restored;
  Frames(1);
  EXPECT_EQ(dummy->StartPosition, c.startPosition);
  EXPECT_EQ(dummy->transform().Position(), c.standsAt);
}

// In the last row the character is placed at (3, 0, 4) but restored to (-2, 0, 7): the restored
// value wins and the character is moved there. In the second row nothing is restored, so the start
// position is copied from the scene and the character stays put.
const StartCase kStartCases[] = {
    {"at_the_origin", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {"unset_takes_the_scene_position", {3, 0, 4}, {0, 0, 0}, {3, 0, 4}, {3, 0, 4}},
    {"restored_moves_the_character", {3, 0, 4}, {-2, 0, 7}, {-2, 0, 7}, {-2, 0, 7}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BaseCharacterControllerStartTest, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(BaseCharacterControllerTest, health_restored_before_the_first_frame_is_kept) {
  TargetDummy* fresh = Dummy("Fresh", {1, 0, 0}, false);
  TargetDummy* restored = Dummy("Restored", {2, 0, 0}, false);
  // The fresh dummy gets a start health but no health, so its first frame must fill health from
  // it: 80. The other had SetHealth(35) called first, and the same frame must not overwrite that.
  fresh->StartHealth = 80;
  restored->SetHealth(35);
  Frames(1);
  EXPECT_EQ(fresh->Health(), 80);
  EXPECT_EQ(restored->Health(), 35);
  EXPECT_FALSE(restored->startUpdateHealth);
}

TEST_F(BaseCharacterControllerTest, every_character_but_the_player_is_listed_once_at_its_first_frame) {
  // The registry exists before the first frame runs; characters look for it then, and without one
  // they skip registration.
  LocationSettings* registry = Registry();
  Player();
  TargetDummy* first = Dummy("First", {1, 0, 0});
  Frames(1);
  TargetDummy* later = Dummy("Later", {2, 0, 0});
  Frames(1);
  // Switching the object off and on again would list it twice if registration were tied to
  // enabling rather than to the first frame.
  later->gameObject().SetActive(false);
  later->gameObject().SetActive(true);
  Frames(2);
  // An assertion that ends the test, because the next lines index the list. The player was created
  // too, so a size of 2 also shows that it was left out.
  ASSERT_EQ(registry->EnemyBaseControllers.size(), 2u);
  EXPECT_EQ(registry->EnemyBaseControllers[0].Get(), first);
  EXPECT_EQ(registry->EnemyBaseControllers[1].Get(), later);
}

TEST_F(BaseCharacterControllerTest, without_a_registry_characters_skip_registration) {
  Dummy("Loner", {1, 0, 0});
  Frames(2);
  EXPECT_EQ(LocationSettings::Instance(), nullptr);
}

TEST_F(BaseCharacterControllerTest,
       the_distance_is_the_sum_of_the_corner_gaps_and_a_single_corner_gives_zero) {
  auto rig = Player({0, 0, 0});
  TargetDummy* far = Dummy("Far", {0, 0, 5});
  TargetDummy* onTop = Dummy("OnTop", {3, 0, 0});
  // The scripted answer depends on where the query starts. OnTop stands at x = 3 and gets a path
  // of one corner; Far stands at x = 0 and gets a detour of three.
  nav.Paths([](const glm::vec3& from, const glm::vec3& to) {
    if (from.x > 2) return NavPath{NavPathStatus::Complete, {to}};  // one corner
    return NavPath{NavPathStatus::Complete, {from, {4, 0, 5}, to}};
  });
  Frames(1);
  // From (0, 0, 5) to (4, 0, 5) is 4, and from there to the player at the origin is the square
  // root of 41, about 6.4. The sum is about 10.4, not the straight 5.
  EXPECT_FLOAT_EQ(far->DistanceToPlayer, 4 + glm::length(glm::vec3(4, 0, 5)));
  ASSERT_NE(far->PathToPlayer(), nullptr);
  EXPECT_EQ(far->PathToPlayer()->corners.size(), 3u);
  // One corner has no gap to add up, so the result is 0 although the dummy stands 3 away from the
  // player.
  EXPECT_EQ(onTop->DistanceToPlayer, 0);
  (void)rig;
}

TEST_F(BaseCharacterControllerTest, without_a_complete_path_or_a_player_the_distance_is_the_largest_float) {
  TargetDummy* early = Dummy("Early", {0, 0, 5});
  Frames(1);
  EXPECT_EQ(early->DistanceToPlayer, BaseCharacterController::kNoPath) << "no player yet";
  // Before there is a player the path object already exists and is merely empty, so readers get no
  // corners rather than a null pointer.
  ASSERT_NE(early->PathToPlayer(), nullptr);
  EXPECT_TRUE(early->PathToPlayer()->corners.empty());

  Player({0, 0, 0});
  // The partial path has two corners with a gap of 3 between them. That length must not be
  // reported, because the path ends short of the player.
  nav.Paths([](const glm::vec3& from, const glm::vec3&) {
    return NavPath{NavPathStatus::Partial, {from, {0, 0, 2}}};
  });
  // Several frames, so that the routine gets past its wait and plans again now that the player
  // exists.
  Frames(10);
  EXPECT_EQ(early->DistanceToPlayer, BaseCharacterController::kNoPath);
}

TEST_F(BaseCharacterControllerTest, the_distance_stops_changing_once_the_character_is_dead) {
  auto rig = Player({0, 0, 0});
  TargetDummy* dummy = Dummy("Dummy", {0, 0, 5});
  Frames(1);
  EXPECT_FLOAT_EQ(dummy->DistanceToPlayer, 5);
  dummy->MovementController()->State = State::Dead;
  // The state was set directly, so the routine has to notice the death by itself at one of its
  // next steps and end.
  Frames(20);
  EXPECT_FALSE(dummy->distanceRoutine.IsRunning());
  // A routine still running would now measure 8, from z = 5 to z = -3. The old 5 shows that the
  // value is frozen.
  rig.object->transform().Position({0, 0, -3});
  Frames(20);
  EXPECT_FLOAT_EQ(dummy->DistanceToPlayer, 5);
}

TEST_F(BaseCharacterControllerTest,
       idle_characters_step_every_thirteen_hundredths_and_hunting_movers_every_frame) {
  Player({0, 0, 0});
  Dummy("Plain", {0, 0, 5});
  TargetDummy* hunter = Dummy<EnemyMovementController>("Hunter", {0, 0, 8});
  static_cast<EnemyMovementController*>(hunter->MovementController())->isHunting = true;
  // The first frame is run before the count is taken, so start-up queries do not disturb the rate
  // measured below.
  Frames(1, 0.01f);
  const int before = nav.PathQueries();
  Frames(100, 0.01f);  // one second
  // The plain character plans about 8 times a second, the hunter about 100 times.
  const int queries = nav.PathQueries() - before;
  // In one second the hunter plans 100 times, and a step each 0.13 s gives the plain character 7
  // or 8 (1 / 0.13 is about 7.7). The upper bound leaves a little room for where the steps fall,
  // so 107 to 111 queries pass.
  EXPECT_GE(queries, 100 + 7);
  EXPECT_LE(queries, 100 + 9 + 2);
  EXPECT_FLOAT_EQ(hunter->DistanceToPlayer, 8);
}

TEST_F(BaseCharacterControllerTest, only_the_exact_enemy_and_survivor_movers_plan_through_a_hidden_agent) {
  Player({0, 0, 0});
  // The four dummies stand at 6, 5, 4 and 3 from the player, so a distance below cannot come from
  // another dummy's path.
  TargetDummy* enemy = Dummy<EnemyMovementController>("Enemy", {0, 0, 6});
  TargetDummy* survivor = Dummy<SurvivorMovementController>("Survivor", {0, 0, 5});
  TargetDummy* derived = Dummy<DerivedEnemyMover>("Raider", {0, 0, 4});
  TargetDummy* agentless = Dummy<EnemyMovementController>("Agentless", {0, 0, 3}, false);
  Frames(1);
  ASSERT_TRUE(enemy->pathAgent);
  EXPECT_EQ(enemy->pathAgent->gameObject().Name(), "PathAgent");
  EXPECT_EQ(enemy->pathAgent->gameObject().Parent(), &enemy->gameObject());
  EXPECT_EQ(enemy->pathAgent->obstacleAvoidanceType, engine::ObstacleAvoidance::None);
  ASSERT_TRUE(survivor->pathAgent);
  EXPECT_EQ(survivor->pathAgent->gameObject().Name(), "PathAgent");
  // A subclass of the enemy mover gets no hidden agent: the choice goes by the exact class, so a
  // new subclass plans directly unless that check is changed.
  EXPECT_FALSE(derived->pathAgent);
  EXPECT_FALSE(agentless->pathAgent) << "without an agent to size it by, it plans directly";
  EXPECT_FLOAT_EQ(derived->DistanceToPlayer, 4) << "the direct path at once";
  EXPECT_FLOAT_EQ(agentless->DistanceToPlayer, 3);
  // A plan through the hidden agent is not ready in the frame that asks for it. Until it arrives
  // the distance reads as no path, so callers must expect that value early on.
  EXPECT_EQ(enemy->DistanceToPlayer, BaseCharacterController::kNoPath) << "its plan is still pending";
  Frames(20);
  EXPECT_FLOAT_EQ(enemy->DistanceToPlayer, 6) << "the plan of the hidden agent";
  EXPECT_NE(survivor->DistanceToPlayer, BaseCharacterController::kNoPath) << "planned too";
  EXPECT_LE(survivor->DistanceToPlayer, 5) << "it may have set off towards the player meanwhile";
}

}  // namespace
