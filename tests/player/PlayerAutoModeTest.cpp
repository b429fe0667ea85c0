// Auto mode on the scripted navigation: switching it on and off, the far resource, the choice
// between fighting and gathering, an aimed weapon holding gathering back, and the end with its
// one message and the screen allowed to sleep again.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "engine/render/Screen.h"
#include "hud/Status.h"
#include "locations/LocationSettings.h"
#include "platform/Services.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/characters/TargetDummy.h"
#include "support/locations/TestInteractable.h"
#include "support/player/PlayerRig.h"

namespace {

using vorlane::testing::TargetDummy;
using vorlane::testing::TestInteractable;
using State = BaseMovementController::CharacterState;

// Runs the player's auto mode against resources and enemies placed by each test, with navigation
// that follows a script. The constructor sets up navigation, location settings and the HUD before
// a player exists, and each test then makes its own rig. After a frame or two for the targets to
// be found, Auto is pressed, and the tests read the flag, the chosen targets, the walking goal and
// the screen's sleep setting.
class PlayerAutoModeTest : public vorlane::testing::EngineFixture {
 protected:
  PlayerAutoModeTest() {
    nav = &engine.Module<engine::NavigationService>().UseScripted();
    engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
    hud = engine.CreateObject("Canvas")->AddComponent<Status>();
  }

  // The tag, type and distance are set while the object is inactive, so it becomes active as a
  // finished resource. Felling is the default because auto mode gathers it, while a chest is
  // passed over.
  TestInteractable* Resource(glm::vec3 at, InteractionType type = InteractionType::Felling) {
    auto* object = engine.CreateObject("Tree");
    object->SetActive(false);
    object->Tag("Resource");
    object->transform().Position(at);
    auto* tree = object->AddComponent<TestInteractable>();
    tree->interactionType = type;
    tree->MaximumInteractionDistance = 1.5f;
    object->SetActive(true);
    return tree;
  }
  // The agent and the movement controller are added before the dummy, and the object is activated
  // only when all three are present.
  TargetDummy* Enemy(glm::vec3 at) {
    auto* object = engine.CreateObject("Zombie");
    object->SetActive(false);
    object->Tag("Enemy");
    object->transform().Position(at);
    object->AddComponent<engine::NavAgent>();
    object->AddComponent<BaseMovementController>();
    object->AddComponent<TargetDummy>();
    object->SetActive(true);
    return static_cast<TargetDummy*>(object->GetComponent<TargetDummy>());
  }
  // Paths to the player are `factor` times the straight distance.
  void PathsLongerBy(float factor) {
    // The path is two equal legs over a corner beside the midpoint. For 6 m and a factor of 1.2,
    // half is 3, each leg must be 3.6, and the corner lies sqrt(12.96 - 9), about 1.99 m, to the
    // side, which makes 7.2 m. The factor is captured by value because the lambda is called after
    // this method has returned.
    nav->Paths([factor](const glm::vec3& from, const glm::vec3& to) {
      engine::NavPath path;
      path.status = engine::NavPathStatus::Complete;
      // Swapping x and z and negating one gives a horizontal vector at right angles to the
      // straight line.
      const glm::vec3 side = glm::vec3{to.z - from.z, 0, from.x - to.x};
      const float straight = engine::math::Distance(from, to);
      const float half = straight / 2;
      // The lower limit of zero keeps the root real for a factor below 1; the path is then simply
      // straight.
      const float out = std::sqrt(std::max(0.0f, (factor * half) * (factor * half) - half * half));
      path.corners = {from, (from + to) * 0.5f + engine::math::Normalize(side) * out, to};
      return path;
    });
  }
  int MessagesOf(const std::string& text) const {
    return static_cast<int>(std::count(hud->AddItemInfoList.begin(), hud->AddItemInfoList.end(), text));
  }

  platform::fakes::PlatformTestServices services;
  engine::ScriptedNavigation* nav = nullptr;
  Status* hud = nullptr;
  vorlane::testing::PlayerRig rig;
};

TEST_F(PlayerAutoModeTest, a_press_while_moving_does_nothing_unless_auto_mode_is_on) {
  rig = vorlane::testing::MakePlayer(engine);
  Resource({0, 0, 3});
  Frames(1);
  // The state is set by hand, so the press is refused because of the state alone, with a tree in
  // reach.
  rig.mover->ChangeState(State::Moving);
  rig.controller->Auto();
  EXPECT_FALSE(rig.controller->AutoFlag);
  rig.mover->ChangeState(State::Idle);
  rig.controller->Auto();
  ASSERT_TRUE(rig.controller->AutoFlag);
  EXPECT_FLOAT_EQ(rig.controller->targetSearchRange, 500);
  EXPECT_EQ(engine::Screen::Current()->SleepTimeout(), engine::Screen::kNeverSleep);
  Frames(2);
  ASSERT_EQ(rig.mover->State, State::Moving) << "walking to the tree";
  // The same Moving state that blocked switching on does not block switching off.
  rig.controller->Auto();
  EXPECT_FALSE(rig.controller->AutoFlag);
  EXPECT_FALSE(rig.controller->IsMovingToInteract);
  // Both ranges must return to their normal values, or the player would go on picking targets up
  // to 500 m away by hand.
  EXPECT_FLOAT_EQ(rig.controller->targetSearchRange, 7.5f);
  EXPECT_FLOAT_EQ(rig.controller->resourcesSearchRange, 10);
  EXPECT_EQ(engine::Screen::Current()->SleepTimeout(), engine::Screen::kSystemSetting);
  EXPECT_EQ(rig.mover->State, State::Idle) << "the stopped walk ends";
  EXPECT_TRUE(rig.agent->Enabled()) << "the joystick can move the player again";
}

TEST_F(PlayerAutoModeTest, a_tree_two_hundred_metres_away_is_chosen) {
  rig = vorlane::testing::MakePlayer(engine);
  TestInteractable* tree = Resource({0, 0, 200});
  TestInteractable* chest = Resource({0, 0, 3}, InteractionType::Chest);  // never chosen in auto mode
  Frames(1);
  EXPECT_EQ(rig.controller->interactionTarget.Get(), &chest->gameObject())
      << "the tree is beyond the normal range";
  rig.controller->Auto();
  // The tree replaces the chest inside the call to Auto, before another frame has run; the walk is
  // checked a frame later.
  EXPECT_EQ(rig.controller->interactionTarget.Get(), &tree->gameObject());
  Frames(1);
  EXPECT_TRUE(rig.controller->IsMovingToInteract);
}

TEST_F(PlayerAutoModeTest, an_enemy_far_away_is_attacked_when_nothing_is_left_to_gather) {
  rig = vorlane::testing::MakePlayer(engine);
  // At 20 m the zombie is outside the normal 7.5 m range and is reached only through the widened
  // one.
  TargetDummy* zombie = Enemy({0, 0, 20});
  Frames(2);
  rig.controller->Auto();
  Frames(1);
  EXPECT_EQ(rig.controller->enemyTarget.Get(), &zombie->gameObject());
  EXPECT_EQ(rig.mover->State, State::Moving);
  EXPECT_FALSE(rig.controller->IsMovingToAttack) << "auto mode re-plans every frame";
  // The goal lies at the enemy's own place, 20 m ahead, give or take a metre.
  EXPECT_GT(rig.mover->moveToPosition.z, 19);
}

// One line of the choice between fighting and gathering: the straight distance to the enemy, the
// number of enemies hunting the player, how much longer the path is, and the expected choice.
struct FightCase {
  std::string name;
  float enemyDistance;
  int32_t hunting;
  float pathFactor;
  bool fights;
};

class AutoFightTest : public PlayerAutoModeTest, public ::testing::WithParamInterface<FightCase> {};

TEST_P(AutoFightTest, with_a_resource_left_only_a_hunting_enemy_near_by_path_is_fought) {
  const FightCase& c = GetParam();
  PathsLongerBy(c.pathFactor);
  rig = vorlane::testing::MakePlayer(engine);
  // The resource lies behind the player and the enemy in front, so the sign of the goal's z shows
  // which one was chosen.
  Resource({0, 0, -4});
  TargetDummy* zombie = Enemy({0, 0, c.enemyDistance});
  Frames(2);
  // The count has to be set before Auto, since the first step of the routine already runs inside
  // that call.
  rig.controller->HuntingEnemiesCount(c.hunting);
  rig.controller->Auto();
  Frames(1);
  // The enemy is the current target in each case, also when gathering wins, so the target alone
  // does not decide the walk.
  ASSERT_EQ(rig.controller->enemyTarget.Get(), &zombie->gameObject());
  if (c.fights) {
    EXPECT_GT(rig.mover->moveToPosition.z, 0) << "towards the enemy";
  } else {
    EXPECT_TRUE(rig.controller->IsMovingToInteract);
    EXPECT_LT(rig.mover->moveToPosition.z, 0) << "towards the resource";
  }
}

// The first enemy is 6 m away and 7.2 m by path, and is fought. Without a hunter the same
// distances lead to the tree. At 8 m the straight distance is already over 7.5. The last is within
// it at 7 m, but its path of 12.6 m is too long.
INSTANTIATE_TEST_SUITE_P(Rule, AutoFightTest,
                         ::testing::ValuesIn(std::vector<FightCase>{
                             {"hunted_near_short_path", 6, 1, 1.2f, true},
                             {"not_hunted", 6, 0, 1.2f, false},
                             {"hunted_beyond_seven_and_a_half", 8, 1, 1.2f, false},
                             {"hunted_near_but_twelve_by_path", 7, 1, 1.8f, false}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerAutoModeTest, an_aimed_weapon_holds_gathering_back) {
  rig = vorlane::testing::MakePlayer(engine);
  Resource({0, 0, 3});
  Frames(1);
  rig.controller->attackPrepare = true;
  rig.controller->Auto();
  // Three frames give the routine several chances to start the walk. Once the weapon is lowered, a
  // single frame is enough, so the mode has stayed on meanwhile.
  Frames(3);
  EXPECT_FALSE(rig.controller->IsMovingToInteract);
  EXPECT_EQ(rig.mover->State, State::Idle);
  rig.controller->attackPrepare = false;
  Frames(1);
  EXPECT_TRUE(rig.controller->IsMovingToInteract);
}

TEST_F(PlayerAutoModeTest, nothing_left_ends_the_mode_with_one_message) {
  rig = vorlane::testing::MakePlayer(engine);
  Frames(1);
  rig.controller->Auto();
  EXPECT_FALSE(rig.controller->AutoFlag) << "the routine's first step found nothing";
  // The mode is already off here; the extra frames would show a message that is sent again.
  Frames(5);
  EXPECT_EQ(MessagesOf("EventShowMessage/Message_ThatIsForNow"), 1);
  EXPECT_EQ(engine::Screen::Current()->SleepTimeout(), engine::Screen::kSystemSetting);
}

TEST_F(PlayerAutoModeTest, a_player_removed_in_auto_mode_lets_the_screen_sleep) {
  rig = vorlane::testing::MakePlayer(engine);
  Resource({0, 0, 3});
  Frames(1);
  rig.controller->Auto();
  ASSERT_EQ(engine::Screen::Current()->SleepTimeout(), engine::Screen::kNeverSleep);
  // Auto is not pressed a second time, so the removal itself has to give the sleep setting back.
  engine.Remove(rig.object);
  Frames(1);
  EXPECT_EQ(engine::Screen::Current()->SleepTimeout(), engine::Screen::kSystemSetting);
}

}  // namespace
