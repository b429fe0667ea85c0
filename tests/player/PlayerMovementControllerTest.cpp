// The player's movement controller: the joystick, sneaking, the swing sets, and the state
// changes that break interactions and choose the weapon switch animation.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "engine/render/Camera.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/locations/TestInteractable.h"
#include "support/player/PlayerRig.h"

namespace {

using State = BaseMovementController::CharacterState;
using Pair = PlayerMovementController::DoubleIntType;

// The player is a member with an initialiser, so it is created before the constructor's body
// switches to scripted navigation. No HUD and no location registry are set up, so the mover is
// tested without them.
class PlayerMovementControllerTest : public vorlane::testing::EngineFixture {
 protected:
  PlayerMovementControllerTest() { nav = &engine.Module<engine::NavigationService>().UseScripted(); }
  void Stick(float vertical, float horizontal) {
    input.SetAxis("Vertical", vertical);
    input.SetAxis("Horizontal", horizontal);
  }
  // The animator reports a pending trigger as a bool, so this tells whether it was set and has not
  // been consumed or reset.
  bool Triggered(const std::string& trigger) const { return rig.animator->GetBool(trigger); }
  vorlane::testing::TestInteractable* Interactable() {
    return engine.CreateObject("Chest")->AddComponent<vorlane::testing::TestInteractable>();
  }

  platform::fakes::PlatformTestServices services;
  engine::ScriptedNavigation* nav = nullptr;
  vorlane::testing::PlayerRig rig = vorlane::testing::MakePlayer(engine);
  engine::Input& input = engine.Module<engine::Input>();
};

// The speed factor is compared only in rows that move, so its 0 in the resting row is a filler.
struct StickCase {
  std::string name;
  float vertical;
  float horizontal;
  bool moves;
  float velocityZ;
  float speedFactor;
};

class PlayerMovementControllerStickTest : public PlayerMovementControllerTest,
                                          public ::testing::WithParamInterface<StickCase> {};

TEST_P(PlayerMovementControllerStickTest, the_stick_moves_beyond_its_dead_zone) {
  const StickCase& c = GetParam();
  Stick(c.vertical, c.horizontal);
  // Half a second in ten frames, enough for the smoothed values to settle.
  Frames(10, 0.05f);
  EXPECT_EQ(rig.mover->State, c.moves ? State::Moving : State::Idle);
  EXPECT_EQ(rig.object->transform().Position() != glm::vec3(0), c.moves);
  EXPECT_FLOAT_EQ(rig.animator->GetFloat("Velocity Z"), c.velocityZ);
  EXPECT_FLOAT_EQ(rig.mover->animatorZVelocity, c.velocityZ);
  if (c.moves) {
    // The agent's speed is divided by the current ramp value and the base speed, which leaves just
    // the factor from the stick. The assertion prevents a division by zero.
    ASSERT_GT(rig.mover->tmpVelocity, 0);
    EXPECT_FLOAT_EQ(rig.agent->speed / (rig.mover->tmpVelocity * rig.mover->navAgentVelocity), c.speedFactor);
  }
}

// 0.04 on both axes is still rest, while 0.06 on one axis moves. So small a deflection is raised
// to the minimums, 0.2 for the animation and 0.3 for the speed. A full diagonal has the length
// 1.41 but is capped at 1, so it is no faster than a straight push.
const StickCase kStickCases[] = {
    {"still_at_four_hundredths_on_both_axes", 0.04f, 0.04f, false, 0, 0},
    {"six_hundredths_on_one_axis_at_the_minimum_factors", 0.06f, 0, true, 0.2f, 0.3f},
    {"full_diagonal_capped_at_one", 1, 1, true, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlayerMovementControllerStickTest, ::testing::ValuesIn(kStickCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerMovementControllerTest, the_stick_follows_the_cameras_ground_forward_and_the_world_without_one) {
  Stick(1, 0);
  Frames(10, 0.05f);
  const glm::vec3 alongWorld = rig.object->transform().Position();
  EXPECT_GT(alongWorld.z, 0.1f);
  EXPECT_NEAR(alongWorld.x, 0, 1e-3f);

  auto* camera = engine.CreateObject("Main Camera");
  camera->Tag("MainCamera");
  camera->AddComponent<engine::Camera>();
  // The view is tilted 60 degrees down, so its forward is about (0.5, -0.87, 0). Flattened onto
  // the ground and normalised it becomes (1, 0, 0), and the tilt does not slow the walk.
  camera->transform().Rotation(engine::math::FromEuler({60, 90, 0}));  // looking down along +x
  Frames(20, 0.05f);                                                   // turning towards the new forward
  // The direction is measured over one frame after the turn has finished; including the turning
  // frames would mix the old heading into the step.
  const glm::vec3 before = rig.object->transform().Position();
  Frames(1, 0.05f);
  const glm::vec3 step = engine::math::Normalize(rig.object->transform().Position() - before);
  EXPECT_NEAR(step.x, 1, 1e-3f);
  EXPECT_NEAR(step.z, 0, 0.05f);

  Stick(0, 0);
  Frames(2, 0.05f);
  EXPECT_EQ(rig.mover->State, State::Idle);
  EXPECT_EQ(rig.agent->speed, 0);
}

TEST_F(PlayerMovementControllerTest, the_first_deflection_records_the_joystick_hint) {
  EXPECT_FALSE(rig.mover->bHint_Joystic_done);
  Stick(0.5f, 0);
  Frames(1);
  EXPECT_TRUE(rig.mover->bHint_Joystic_done);
}

// Sneak is a toggle, so the second call restores the speed of 3.5. Both changes take effect in the
// call, without a frame.
TEST_F(PlayerMovementControllerTest, sneaking_slows_the_agent_to_its_sneaking_speed_and_back) {
  ASSERT_FLOAT_EQ(rig.mover->navAgentVelocity, 3.5f);
  rig.mover->Sneak();
  EXPECT_TRUE(rig.mover->isSneaking);
  EXPECT_FLOAT_EQ(rig.agent->speed, 0.5f);
  EXPECT_TRUE(rig.animator->GetBool("Sneaking"));
  rig.mover->Sneak();
  EXPECT_FLOAT_EQ(rig.agent->speed, 3.5f);
  EXPECT_FALSE(rig.animator->GetBool("Sneaking"));
}

struct SwingCase {
  std::string name;
  Pair pair;
  int drawn;  // the random index the swing draws
  std::string trigger;
};

class PlayerMovementControllerSwingTest : public PlayerMovementControllerTest,
                                          public ::testing::WithParamInterface<SwingCase> {};

TEST_P(PlayerMovementControllerSwingTest, each_weapon_pair_swings_from_its_own_set) {
  const SwingCase& c = GetParam();
  rig.mover->SetWeapon(c.pair.FirstType, c.pair.SecondType, false);
  // Queued before Attack, because the swing draws its index during that call.
  services.Random().QueueInt(c.drawn);
  rig.mover->Attack(nullptr, false);
  EXPECT_EQ(rig.mover->State, State::Attacking);
  EXPECT_TRUE(rig.animator->GetBool("Attacking"));
  // Goes through all fourteen triggers, so a second one set by mistake fails the test as well.
  for (int i = 1; i <= 14; ++i) {
    const std::string trigger = "Attack" + std::to_string(i) + "Trigger";
    EXPECT_EQ(Triggered(trigger), trigger == c.trigger) << trigger;
  }
}

// The drawn number is a zero-based index into the pair's set: for the unarmed pair 0 gives
// Attack1Trigger and 8 gives Attack9Trigger. For the pair 7 and 2 index 0 already means the third
// trigger. A pair without a set falls back to the first.
const SwingCase kSwingCases[] = {
    {"unarmed_first_of_nine", {-1, 0}, 0, "Attack1Trigger"},
    {"unarmed_ninth_of_nine", {-1, 0}, 8, "Attack9Trigger"},
    {"pair_7_2_always_the_third", {7, 2}, 0, "Attack3Trigger"},
    {"pair_8_0", {8, 0}, 0, "Attack1Trigger"},
    {"unknown_pair_the_first", {3, 3}, 0, "Attack1Trigger"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlayerMovementControllerSwingTest, ::testing::ValuesIn(kSwingCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerMovementControllerTest, the_unarmed_set_holds_nine_swings) {
  EXPECT_EQ(rig.mover->AvailableAttackAnimations.at({-1, 0}).size(), 9u);
}

TEST_F(PlayerMovementControllerTest, the_end_of_a_swing_chains_the_next_one_except_for_first_type_8) {
  rig.controller->AttackFlag = true;
  for (int first : {5, 8}) {
    rig.mover->SetWeapon(first, first == 5 ? 9 : 0, false);
    rig.mover->Attack(nullptr, false);
    // Attack has just set this trigger itself. After the reset only the chained swing from
    // AttackCompleted can set it again.
    rig.animator->ResetTrigger("Attack1Trigger");
    rig.mover->AttackCompleted();
    EXPECT_EQ(Triggered("Attack1Trigger"), first != 8) << "first type " << first;
    rig.mover->ChangeState(State::Idle);
  }
  // With the button released the end of the swing starts no new one. It marks the hit as
  // performed, and the following frame returns the state to Idle.
  rig.controller->AttackFlag = false;
  rig.mover->Attack(nullptr, false);
  rig.mover->AttackCompleted();
  EXPECT_TRUE(rig.mover->hitPerformed);
  EXPECT_FALSE(rig.animator->GetBool("Attacking"));
  Frames(1);
  EXPECT_EQ(rig.mover->State, State::Idle) << "the released swing returns to Idle";
}

TEST_F(PlayerMovementControllerTest, moving_and_attacking_break_the_interaction_and_free_the_lock) {
  for (State next : {State::Moving, State::Attacking}) {
    // A new object in each round starts with no breaks, so exactly one break is expected for each
    // state.
    auto* object = Interactable();
    rig.controller->interactionObject = object;
    rig.controller->LockInteractionTarget = true;
    rig.mover->ChangeState(State::Interacting);
    EXPECT_TRUE(rig.controller->LockInteractionTarget) << "interacting keeps the lock";
    rig.mover->ChangeState(next);
    EXPECT_EQ(object->breaks, 1);
    EXPECT_FALSE(rig.controller->LockInteractionTarget);
    // Returns to Idle so that the second round begins from the same state as the first.
    rig.mover->ChangeState(State::Idle);
  }
}

TEST_F(PlayerMovementControllerTest,
       the_weapon_switch_plays_after_a_locked_interaction_but_not_after_a_free_one) {
  auto* target = engine.CreateObject("Bush");
  target->transform().Position({0, 0, 2});
  // The hash 0 means that no animation was given, and the third argument false leaves the
  // interaction unlocked, so it ends after one frame without a weapon switch.
  rig.mover->Interact(target, 0, false, nullptr);
  EXPECT_EQ(rig.mover->State, State::Interacting);
  EXPECT_TRUE(Triggered("Attack1Trigger")) << "no animation given: the first swing trigger";
  Frames(1);
  EXPECT_EQ(rig.mover->State, State::Idle);
  EXPECT_FALSE(Triggered("InstantSwitchTrigger"));

  rig.controller->InteractionFlag = true;
  rig.mover->Interact(target, engine::Animator::StringToHash("MiningTrigger"), true, nullptr);
  EXPECT_TRUE(Triggered("MiningTrigger"));
  Frames(2);
  EXPECT_EQ(rig.mover->State, State::Interacting) << "a locked interaction waits for the controller";
  // A locked interaction ends once the hit is performed and the controller has cleared its flag.
  // The weapon put away for the work then comes back through the switch animation.
  rig.mover->hitPerformed = true;
  rig.controller->InteractionFlag = false;
  Frames(1);
  EXPECT_EQ(rig.mover->State, State::Idle);
  EXPECT_TRUE(Triggered("InstantSwitchTrigger"));
}

TEST_F(PlayerMovementControllerTest, the_stick_during_a_swing_cancels_walks_and_auto_mode_but_not_the_swing) {
  rig.mover->Attack(nullptr, false);
  rig.controller->IsMovingToAttack = true;
  rig.controller->IsMovingToInteract = true;
  rig.controller->AutoFlag = true;
  // A wide range as used in auto mode. Cancelling that mode has to bring it back to 10, or the
  // player would go on picking distant objects.
  rig.controller->resourcesSearchRange = 500;
  Stick(1, 0);
  Frames(3);
  EXPECT_EQ(rig.mover->State, State::Attacking);
  EXPECT_FALSE(rig.controller->IsMovingToAttack);
  EXPECT_FALSE(rig.controller->IsMovingToInteract);
  EXPECT_FALSE(rig.controller->AutoFlag);
  EXPECT_EQ(rig.controller->resourcesSearchRange, 10);
  // The stick clears the walking flags but must not move the player while the swing runs.
  EXPECT_EQ(rig.object->transform().Position(), glm::vec3(0));
}

TEST_F(PlayerMovementControllerTest, a_forced_weapon_switch_plays_and_goes_on_attacking) {
  rig.mover->SetWeapon(7, 2, false);
  EXPECT_EQ(rig.animator->GetInteger("Weapon"), 7);
  EXPECT_EQ(rig.animator->GetInteger("RightWeapon"), 2);
  EXPECT_FALSE(Triggered("InstantSwitchTrigger"));
  rig.controller->AttackFlag = true;
  // The same pair again, now with the third argument true: that alone plays the switch. Because
  // the button is held, the mover goes on to attack from this pair's set, which begins with
  // Attack3Trigger.
  rig.mover->SetWeapon(7, 2, true);
  EXPECT_TRUE(Triggered("InstantSwitchTrigger"));
  EXPECT_EQ(rig.mover->State, State::Attacking);
  EXPECT_TRUE(Triggered("Attack3Trigger"));
}

// The direction to a target on the same spot is the zero vector, which has no heading. Turning
// towards it must be skipped, for attacks and interactions alike, or the rotation would be lost.
TEST_F(PlayerMovementControllerTest, a_target_on_the_players_own_spot_leaves_its_rotation_alone) {
  const glm::quat facing = engine::math::FromEuler({0, 40, 0});
  rig.object->transform().Rotation(facing);
  auto* onTop = engine.CreateObject("OnTop");
  onTop->AddComponent<BaseMovementController>();
  rig.mover->Attack(onTop, false);
  Frames(5);
  EXPECT_LT(engine::math::Angle(rig.object->transform().Rotation(), facing), 0.01f);
  rig.mover->ChangeState(State::Idle);
  rig.mover->Interact(onTop, 0, true, nullptr);
  Frames(5);
  EXPECT_LT(engine::math::Angle(rig.object->transform().Rotation(), facing), 0.01f);
}

TEST_F(PlayerMovementControllerTest, death_stops_everything_and_resets_the_current_swings) {
  rig.mover->Attack(nullptr, false);
  rig.mover->IsDead(true);
  EXPECT_EQ(rig.mover->State, State::Dead);
  // No weapon was set, so the swings to reset are the nine of the unarmed set.
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(Triggered("Attack" + std::to_string(i) + "Trigger"));
  // A dead player refuses to walk. Clearing the dead flag brings the mover back to Idle rather
  // than to the interrupted swing.
  EXPECT_FALSE(rig.mover->MoveTo({3, 0, 0}, 0.1f));
  rig.mover->IsDead(false);
  EXPECT_EQ(rig.mover->State, State::Idle);
}

TEST_F(PlayerMovementControllerTest, a_move_for_the_controller_walks_at_full_speed) {
  ASSERT_TRUE(rig.mover->MoveTo({0, 0, 3}, 0.1f));
  EXPECT_EQ(rig.mover->State, State::Moving);
  EXPECT_FLOAT_EQ(rig.agent->speed, 3.5f);
  // Three seconds at 3.5 would cover 10.5, so the player has ample time for the 3 and must stop by
  // itself. The tolerance of 0.11 allows for the stopping distance of 0.1.
  Frames(60, 0.05f);
  EXPECT_NEAR(rig.object->transform().Position().z, 3, 0.11f);
  EXPECT_EQ(rig.mover->State, State::Idle);
}

}  // namespace
