// Survivor bots in a fight on the scripted navigation: the chase without a search range, swings
// and shots within the weapon's reach and line of sight, the player's swing set, the attack's
// end, the killing blow's reports, a dead bot's animation doing nothing, and the walk home while
// the player lies dead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Enemies/EnemyFight.h"
#include "characters/Survivors/SurvivorCharacterController.h"
#include "characters/Survivors/SurvivorMovementController.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

using State = BaseMovementController::CharacterState;
using Survivor = SurvivorCharacterController;
using SurvivorMover = SurvivorMovementController;

// The player stays at the origin unless a test moves it, so a bot's z is also its starting
// distance. Some tests run frames and let the bot decide for itself; others call the mover or send
// the animation events by name, so that one step can be checked alone.
class SurvivorFightTest : public EnemyFight {
 protected:
  // A bot with the survivors' animator and a weapon of this reach and damage (type 1: a swing).
  Survivor* MakeBot(const glm::vec3& position, float reach, int32_t damage, const char* type = "1") {
    auto* bot = MakeEnemy<Survivor, SurvivorMover>("Survivor", position);
    bot->gameObject().GetComponent<engine::Animator>()->ControllerPath("Enemies/Survivor");
    // The bot's first frame is over before the weapon values go in, so nothing it does on that
    // frame can overwrite them.
    Frames(1);
    // A reach of 0 skips the call, which leaves the bot without weapon stats for the test that
    // needs it unarmed.
    if (reach > 0) bot->UseWeaponStats(type, reach, damage, 1.5f);
    return bot;
  }
  // Returns the mover by its survivor type, which gives tests access to aimed, attacking and
  // ClearShot. The component is not checked for null, so the bot has to be made with a
  // SurvivorMover, as MakeBot does.
  static SurvivorMover& Mover(Survivor* bot) { return *bot->gameObject().GetComponent<SurvivorMover>(); }
  // A solid box across the z axis at `z`.
  void Wall(float z) {
    // Centred at height 1 and 3 high, the box covers y from -0.5 to 2.5 and x from -3 to 3, so a
    // straight line between bot and player along z cannot pass over or around it.
    engine::GameObject* wall = engine.CreateObject("Wall");
    wall->transform().Position({0, 1, z});
    wall->AddComponent<engine::BoxCollider>()->size = glm::vec3(6, 3, 0.2f);
  }
  // The default of 0 stands for no entry, so any other value means that a death was stamped.
  bool Stamped() { return PlayerPrefsX::GetLong(Survivor::kKilledPlayerKey, 0) != 0; }
};

// Hunting has to begin within 30 frames although the player is 30 units away. The attack may start
// only once the distance is down to the reach of 1.8, and the damage comes later, with the swing's
// Hit event, which is why the test waits for it separately.
TEST_F(SurvivorFightTest, a_bot_goes_for_the_player_from_any_distance_and_swings_within_its_reach) {
  Survivor* bot = MakeBot({0, 0, 30}, 1.8f, 12);
  EXPECT_TRUE(FramesUntil([&] { return Mover(bot).isHunting; }, 30)) << "no search range";
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 1);
  EXPECT_EQ(Mover(bot).State, State::Moving);
  ASSERT_TRUE(FramesUntil([&] { return Mover(bot).State == State::Attacking; }, 900));
  EXPECT_LE(Mover(bot).distanceToPlayer, 1.8f);
  EXPECT_TRUE(FramesUntil([&] { return bot->TotalDealtDamage > 0; }, 120)) << "the swing's Hit event";
  EXPECT_EQ(bot->TotalDealtDamage, 12);
  // Only a drop is checked, since the share of the 12 dealt that reaches the player's health is
  // the player's own matter.
  EXPECT_LT(manager->HP(), 100);
}

// With a reach of 12 and the player 10 away the bot can fire without taking a step, hence the
// check that it is still more than 9 away. Moving the player to z = 40 puts it about 30 away, out
// of reach, and the bot must lower the gun before it follows.
TEST_F(SurvivorFightTest, a_bot_with_a_gun_aims_fires_from_afar_and_lowers_it_when_the_player_runs) {
  Survivor* bot = MakeBot({0, 0, 10}, 12, 20, "4");
  ASSERT_TRUE(FramesUntil([&] { return bot->TotalDealtDamage > 0; }, 300)) << "the Fire state's Shoot event";
  EXPECT_TRUE(Mover(bot).aimed);
  EXPECT_TRUE(bot->animator->GetBool("AttackPrepare"));
  EXPECT_GT(Mover(bot).distanceToPlayer, 9.0f) << "it shoots from where it stood";
  // The total so far is kept because a second shot can only be told from the first by the total
  // rising further.
  const int32_t first = bot->TotalDealtDamage;
  EXPECT_TRUE(FramesUntil([&] { return bot->TotalDealtDamage > first; }, 120)) << "it keeps firing in reach";
  rig.object->transform().Position({0, 0, 40});
  EXPECT_TRUE(FramesUntil([&] { return Mover(bot).State == State::Moving; }, 120))
      << "it lowers the gun and follows";
  EXPECT_FALSE(Mover(bot).aimed);
  EXPECT_FALSE(bot->animator->GetBool("AttackPrepare"));
}

// Neither weapon stats nor a weapon list is available, so the bot has nothing to attack with. It
// still hunts and closes to under one unit, which shows that following does not depend on having a
// weapon.
TEST_F(SurvivorFightTest, a_bot_without_a_weapon_list_follows_the_player_and_never_attacks) {
  Survivor* bot = MakeBot({0, 0, 6}, 0, 0);
  bot->WeaponItems.clear();
  Frames(600);
  EXPECT_TRUE(Mover(bot).isHunting);
  EXPECT_LT(Mover(bot).distanceToPlayer, 1.0f) << "it came up to the player";
  EXPECT_NE(Mover(bot).State, State::Attacking);
  EXPECT_EQ(bot->TotalDealtDamage, 0);
  EXPECT_FLOAT_EQ(manager->HP(), 100);
}

// The reach of 5 covers the distance of 3 easily, so the wall halfway is the only thing that can
// hold the attack back.
TEST_F(SurvivorFightTest, a_wall_between_keeps_the_bot_from_attacking) {
  Survivor* bot = MakeBot({0, 0, 3}, 5, 12, "4");
  Wall(1.5f);
  Frames(120);
  EXPECT_NE(Mover(bot).State, State::Attacking);
  EXPECT_EQ(bot->TotalDealtDamage, 0);
  EXPECT_FALSE(Mover(bot).ClearShot(3));
}

// kills and stamps are separate because a shot can kill the player without leaving a stamp.
struct BlowCase {
  const char* name;
  bool melee;
  int32_t damage;
  bool kills;
  bool stamps;
};

class SurvivorBlowTest : public SurvivorFightTest, public ::testing::WithParamInterface<BlowCase> {};

// The events are sent directly, with no attack started first. The bot stands 1 away with a reach
// of 2, so the shot is not refused for distance and the melee and ranged cases differ only in the
// event.
TEST_P(SurvivorBlowTest, only_a_killing_melee_hit_stamps_the_players_death) {
  Survivor* bot = MakeBot({0, 0, 1}, 2, GetParam().damage);
  if (GetParam().melee) bot->gameObject().SendMessage("Hit");
  else bot->gameObject().SendMessage("Shoot");
  EXPECT_EQ(rig.mover->State == State::Dead, GetParam().kills);
  EXPECT_EQ(bot->TotalDealtDamage, GetParam().damage);
  EXPECT_EQ(Stamped(), GetParam().stamps);
  // The report holds the damage dealt, then the part that got through, then the outcome: a 500
  // blow starts "Zombie|500|". The second number is read from the bot because it may differ from
  // the first.
  const std::string defeat = "Zombie|" + std::to_string(GetParam().damage) + "|" +
                             std::to_string(bot->TotalDealtPassedDamage) + "|Defeat";
  // Comparing the whole list also catches a report sent twice, and one sent for a blow that did
  // not kill.
  EXPECT_EQ(analytics->fights,
            GetParam().kills ? std::vector<std::string>{defeat} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Blows, SurvivorBlowTest,
                         ::testing::ValuesIn(std::vector<BlowCase>{
                             {"killing_hit_stamps", true, 500, true, true},
                             {"killing_shot_does_not", false, 500, true, false},
                             {"a_hit_that_does_not_kill_does_not", true, 10, false, false},
                         }),
                         CaseNames([](const BlowCase& c) { return c.name; }));

// At distance 5 with a reach of 2 Shoot checks the distance and does nothing, while Hit deals its
// 10 regardless. Hit then finds the player out of reach and ends the attack.
TEST_F(SurvivorFightTest, a_shot_past_its_reach_misses_but_a_swing_lands_and_ends_the_attack) {
  Survivor* bot = MakeBot({0, 0, 5}, 2, 10);
  // Set by hand, since no attack was started; otherwise the final check would pass without Hit
  // having cleared anything.
  bot->animator->SetBool("Attacking", true);
  bot->Shoot();
  EXPECT_EQ(bot->TotalDealtDamage, 0);
  EXPECT_FLOAT_EQ(manager->HP(), 100);
  bot->Hit();
  EXPECT_EQ(bot->TotalDealtDamage, 10);
  EXPECT_FALSE(bot->animator->GetBool("Attacking")) << "past its reach the attack ends";
}

// With the animator still running, its events keep reaching the dead bot, so each handler has to
// ignore them itself. The bot is 1 away with a reach of 2, so being dead is the only reason left
// for doing no damage.
TEST_F(SurvivorFightTest, a_dead_bot_without_a_ragdoll_keeps_its_animation_but_hurts_nobody) {
  Survivor* bot = MakeBot({0, 0, 1}, 2, 30);
  bot->Die();
  // The rest of the test means something only while the animator is on, so it stops here if dying
  // switched it off.
  ASSERT_TRUE(bot->animator->Enabled()) << "no ragdoll switch";
  for (const char* event : {"Hit", "Shoot", "AttackCompleted", "Aim", "Aimed"})
    bot->gameObject().SendMessage(event);
  Frames(120);
  EXPECT_EQ(bot->TotalDealtDamage, 0);
  EXPECT_FLOAT_EQ(manager->HP(), 100);
  EXPECT_EQ(Mover(bot).State, State::Dead);
  EXPECT_FALSE(Mover(bot).attacking);
  EXPECT_FALSE(Mover(bot).aimed);
  EXPECT_FALSE(bot->animator->GetBool("Attacking"));
}

// type is the weapon type the player's set is stored under, which may differ from the bot's own.
// drawn is the queued position within that set.
struct SwingCase {
  const char* name;
  Survivor::WeaponType type;
  std::vector<const char*> set;  // the player's swings of that type
  int32_t drawn;
  bool aimed;
  const char* fired;  // nothing when empty
};

class SurvivorSwingTest : public SurvivorFightTest, public ::testing::WithParamInterface<SwingCase> {};

// The swings come from the player's mover, looked up by the bot's weapon type, here always {1, 0}.
// A draw of 1 from Attack3 and Attack5 gives Attack5. When the set is stored under {2, 0} the
// lookup finds nothing and Attack1 is used. With the gun already raised the attack starts but no
// trigger is fired.
TEST_P(SurvivorSwingTest, an_attack_fires_a_swing_of_the_players_set_for_its_weapon) {
  Survivor* bot = MakeBot({0, 0, 1}, 2, 10);
  std::vector<int32_t> hashes;
  for (const char* trigger : GetParam().set) hashes.push_back(engine::Animator::StringToHash(trigger));
  rig.mover->AvailableAttackAnimations[GetParam().type] = hashes;
  SurvivorMover& mover = Mover(bot);
  mover.currentWeaponType = Survivor::WeaponType{1, 0};
  mover.aimed = GetParam().aimed;
  // Queued right before the attack so that the swing choice is the draw that takes it.
  services.Random().QueueInt(GetParam().drawn);
  mover.PerformAttack();
  EXPECT_EQ(mover.State, State::Attacking);
  EXPECT_TRUE(mover.attacking);
  EXPECT_TRUE(bot->animator->GetBool("Attacking"));
  // All nine triggers are compared, so a second one fired by mistake fails as well. An empty
  // expected name matches none of them, which requires all nine to be off.
  for (int i = 1; i <= 9; ++i) {
    const std::string trigger = "Attack" + std::to_string(i) + "Trigger";
    EXPECT_EQ(bot->animator->GetBool(trigger), trigger == GetParam().fired) << trigger;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Swings, SurvivorSwingTest,
    ::testing::ValuesIn(std::vector<SwingCase>{
        {"one_of_the_set", {1, 0}, {"Attack3Trigger", "Attack5Trigger"}, 1, false, "Attack5Trigger"},
        {"no_set_for_the_type_gives_the_first", {2, 0}, {"Attack3Trigger"}, 0, false, "Attack1Trigger"},
        {"a_raised_gun_fires_no_new_trigger", {1, 0}, {"Attack3Trigger"}, 0, true, ""},
    }),
    CaseNames([](const SwingCase& c) { return c.name; }));

// Each row that stops has a single reason: distance, wall or the player's death. goesOn applies to
// all four flags checked at the end.
struct CompletedCase {
  const char* name;
  float distance;  // bot to player along z
  bool wall;
  bool playerDead;
  bool goesOn;
};

class SurvivorAttackCompletedTest : public SurvivorFightTest,
                                    public ::testing::WithParamInterface<CompletedCase> {};

// For a reach of 2 the attack goes on at 2.2 and stops at 2.3, so a player who steps back slightly
// does not break it off. The wall case stands at exactly 2 and the dead-player case at 1, both
// near enough, so distance cannot be what stops them.
TEST_P(SurvivorAttackCompletedTest, at_the_end_of_an_attack_the_bot_goes_on_or_lowers_its_weapon) {
  Survivor* bot = MakeBot({0, 0, GetParam().distance}, 2, 10);
  if (GetParam().wall) Wall(GetParam().distance / 2);
  if (GetParam().playerDead) rig.controller->TakeDamage(500, DamageType::None);
  SurvivorMover& mover = Mover(bot);
  // Written by hand because no frame runs between here and AttackCompleted to measure it again.
  mover.distanceToPlayer = GetParam().distance;
  mover.PerformAttack();
  // Together with PerformAttack this raises all four flags first, so each one that should be
  // lowered is seen to change.
  mover.aimed = true;
  bot->animator->SetBool("AttackPrepare", true);
  mover.AttackCompleted();
  EXPECT_EQ(mover.attacking, GetParam().goesOn);
  EXPECT_EQ(mover.aimed, GetParam().goesOn);
  EXPECT_EQ(bot->animator->GetBool("Attacking"), GetParam().goesOn);
  EXPECT_EQ(bot->animator->GetBool("AttackPrepare"), GetParam().goesOn);
}

INSTANTIATE_TEST_SUITE_P(Ends, SurvivorAttackCompletedTest,
                         ::testing::ValuesIn(std::vector<CompletedCase>{
                             {"in_reach_it_goes_on", 2.2f, false, false, true},
                             {"past_the_slack_it_stops", 2.3f, false, false, false},
                             {"behind_a_wall_it_stops", 2, true, false, false},
                             {"the_player_dead_it_stops", 1, false, true, false},
                         }),
                         CaseNames([](const CompletedCase& c) { return c.name; }));

// Relax ends the attack only if the weapon was raised. The first round goes through Aim and clears
// everything; the second leaves Aim out, and the attack has to survive the same message.
TEST_F(SurvivorFightTest, aiming_raises_the_weapon_and_relaxing_lowers_it) {
  Survivor* bot = MakeBot({0, 0, 1}, 2, 10);
  SurvivorMover& mover = Mover(bot);
  mover.PerformAttack();
  bot->gameObject().SendMessage("Aim");
  EXPECT_TRUE(mover.aimed);
  EXPECT_TRUE(bot->animator->GetBool("AttackPrepare"));
  bot->gameObject().SendMessage("Relax");
  EXPECT_FALSE(mover.aimed);
  EXPECT_FALSE(mover.attacking);
  EXPECT_FALSE(bot->animator->GetBool("AttackPrepare"));
  mover.PerformAttack();
  bot->gameObject().SendMessage("Relax");
  EXPECT_TRUE(mover.attacking) << "a weapon never raised is not lowered";
}

// The bot must really be hunting before it dies, or the final checks would hold from the start. No
// frame runs after the hit, so the hunting count has to drop as part of the death itself.
TEST_F(SurvivorFightTest, a_dying_bot_leaves_the_hunt) {
  Survivor* bot = MakeBot({0, 0, 3}, 2, 10);
  ASSERT_TRUE(FramesUntil([&] { return Mover(bot).isHunting; }, 60));
  bot->TakeDamage(1000, DamageType::Hit);
  EXPECT_EQ(Mover(bot).State, State::Dead);
  EXPECT_FALSE(Mover(bot).isHunting);
  EXPECT_EQ(rig.controller->HuntingEnemiesCount(), 0);
}

// The bot starts 8 away and is let in to under 3, so it is at least 5 from home when the player
// dies and has a real walk back.
TEST_F(SurvivorFightTest, while_the_player_lies_dead_the_bot_walks_home_and_idles_there) {
  Survivor* bot = MakeBot({0, 0, 8}, 1, 10);
  ASSERT_TRUE(FramesUntil([&] { return Mover(bot).distanceToPlayer < 3; }, 600));
  rig.controller->TakeDamage(500, DamageType::None);
  ASSERT_EQ(rig.mover->State, State::Dead);
  const glm::vec3 home = bot->StartPosition;
  bool once = true;
  const bool arrived = FramesUntil(
      [&] {
        // Checked on every poll and kept in once, so a single frame with two listeners fails the
        // test even if the extra one is gone by the end. A walk home that added its listener again
        // each frame would show up here.
        once = once && Mover(bot).OnDestinationReached.Count() <= 1;
        // Both conditions are needed: the bot could stand idle somewhere else, or pass near home
        // while still moving.
        return Mover(bot).State == State::Idle &&
               engine::math::Distance(bot->transform().Position(), home) < 0.35f;
      },
      900);
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(once) << "the home walk listens for its arrival once";
  // About one more second, to catch a bot that reaches home and then sets off again.
  Frames(60);
  EXPECT_EQ(Mover(bot).State, State::Idle) << "it stays home";
  EXPECT_LT(engine::math::Distance(bot->transform().Position(), home), 0.35f);
}

// IdleCompleted is called directly and no frame runs after the state is set, so the bot cannot
// leave Idle by itself between the steps. The queued draw of 3 becomes the animator's Idle value.
TEST_F(SurvivorFightTest, an_idle_bot_changes_its_idle_at_the_end_of_one) {
  Survivor* bot = MakeBot({0, 0, 50}, 1, 10);
  Mover(bot).ChangeState(State::Idle);
  services.Random().QueueInt(3);
  bot->IdleCompleted();
  EXPECT_EQ(bot->animator->GetInteger("Idle"), 3);
  EXPECT_TRUE(bot->animator->GetBool("IdleChangeTrigger"));
  Mover(bot).ChangeState(State::Moving);
  // The trigger from the first half is still raised, since no frame has used it up. Without this
  // reset the last check would see the old trigger and fail.
  bot->animator->ResetTrigger("IdleChangeTrigger");
  bot->IdleCompleted();
  EXPECT_FALSE(bot->animator->GetBool("IdleChangeTrigger")) << "only in Idle";
}

}  // namespace
}  // namespace vorlane::testing
