// The player's attacks on the scripted navigation: the damage of a hit with the melee factor
// and the sneak bonus, shots at the edge of the reach, the swing at once or the walk to the
// enemy with its stopping distance, the button released during the walk, the press during a
// held interaction, and the weapon switch without a weapon.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavHit.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "engine/physics/BoxCollider.h"
#include "hud/Status.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/Stat.h"
#include "inventory/stats/StatDecorator.h"
#include "inventory/stats/StatDefinition.h"
#include "locations/LocationSettings.h"
#include "platform/Services.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/characters/TargetDummy.h"
#include "support/inventory/ShippedItemDatabase.h"
#include "support/locations/TestInteractable.h"
#include "support/player/PlayerRig.h"

namespace {

using vorlane::testing::TargetDummy;
using State = BaseMovementController::CharacterState;
using Kind = PlayerMainCharacterController::WeaponKind;

// Tests attacks in two layers: the damage of a single hit or shot, and the decision to swing, walk
// or do nothing. Most tests place a dummy enemy, let the player's own search pick it, start an
// attack, and then call the animation events Hit and Shoot by hand, so no animation has to play to
// the right moment. The dummy records the amount and kind of what it takes. Scripted navigation
// answers the floor queries, and a test may replace those answers before the player moves. The
// weapon type tests need no player at all.
class PlayerAttacksTest : public vorlane::testing::EngineFixture {
 protected:
  PlayerAttacksTest() {
    nav = &engine.Module<engine::NavigationService>().UseScripted();
    engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
  }

  // Builds the enemy while inactive, so its tag, place, movement controller and health are in
  // place before it starts. The default health of 100 is above the largest hit expected here, 38,
  // so one hit does not kill.
  TargetDummy* Dummy(glm::vec3 at, int32_t health = 100) {
    auto* object = engine.CreateObject("Zombie");
    object->SetActive(false);
    object->Tag("Enemy");
    object->transform().Position(at);
    object->AddComponent<engine::NavAgent>();
    object->AddComponent<BaseMovementController>();
    auto* dummy = object->AddComponent<TargetDummy>();
    dummy->StartHealth = health;
    object->SetActive(true);
    return dummy;
  }

  // The player with a target chosen by its own search.
  TargetDummy* PlayerFacing(glm::vec3 enemyAt) {
    rig = vorlane::testing::MakePlayer(engine);
    TargetDummy* dummy = Dummy(enemyAt);
    // Gives the search time to run; the damage and shot tests then assert that it really chose
    // this dummy.
    Frames(2);
    return dummy;
  }

  platform::fakes::PlatformTestServices services;
  engine::ScriptedNavigation* nav = nullptr;
  vorlane::testing::PlayerRig rig;
};

struct HitCase {
  std::string name;
  Kind kind;
  bool sneaking;
  // How many enemies are hunting the player; the sneak bonus needs 0.
  int32_t hunting;
  int32_t expected;
};

class PlayerHitDamageTest : public PlayerAttacksTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PlayerHitDamageTest, a_hit_deals_the_weapon_damage_with_the_melee_factor_and_the_sneak_bonus) {
  const HitCase& c = GetParam();
  TargetDummy* dummy = PlayerFacing({0, 0, 1});
  ASSERT_EQ(rig.controller->enemyTargetCharacterController.Get(), dummy);
  rig.controller->currentWeaponType = c.kind;
  rig.controller->currentWeaponDamage = 10;
  // Shows that a null stat is survived; the next line then overwrites the factor, so the cases do
  // not depend on what this call leaves.
  rig.controller->StatMeleeDamageChanged(nullptr);
  rig.controller->meleeDamageMultiplayer = 1.25f;  // a melee stat of 25
  rig.controller->HuntingEnemiesCount(c.hunting);
  if (c.sneaking) rig.mover->Sneak();
  // The swing is begun straight on the mover, which sets the target without the controller's
  // checks of reach and sight.
  rig.mover->Attack(&dummy->gameObject(), false);
  rig.controller->Hit();
  // Proves that the hit landed exactly once and guards the front() calls below.
  ASSERT_EQ(dummy->taken.size(), 1u);
  EXPECT_EQ(dummy->taken.front().first, c.expected);
  EXPECT_EQ(dummy->taken.front().second, DamageType::Hit);
  EXPECT_FALSE(rig.mover->isSneaking) << "a hit leaves sneaking";
  EXPECT_TRUE(rig.controller->enemyWasAttacked);
}

// The bonus comes before the rounding: 10 * 1.25 is 12.5, which rounds to the even 12, while
// sneaking gives 12.5 * 3 = 37.5 and so 38. Rounding first would give 12 * 3 = 36. Unarmed skips
// the factor but keeps the bonus: 10 * 3 = 30. The names become part of the test names, so they
// must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Damage, PlayerHitDamageTest,
                         ::testing::ValuesIn(std::vector<HitCase>{
                             {"melee_rounds_twelve_and_a_half_to_even", Kind::Melee, false, 0, 12},
                             {"sneak_on_unaware_enemies_triples", Kind::Melee, true, 0, 38},
                             {"sneak_while_hunted_is_a_normal_hit", Kind::Melee, true, 1, 12},
                             {"ranged_takes_no_melee_factor", Kind::Range, false, 0, 10},
                             {"unarmed_takes_no_melee_factor", Kind::Unarmed, true, 0, 30}}),
                         [](const auto& info) { return info.param.name; });

// The shipped database's guns (a reach beyond a swing's) carry a ranged first type, 6 or 8, so
// they shoot; every other weapon swings.
TEST(WeaponTypeShippedTest, the_shipped_guns_shoot_and_the_other_weapons_swing) {
  const auto db = vorlane::testing::LoadShippedItemDatabase();
  ASSERT_NE(db, nullptr);
  int guns = 0;
  for (const auto& item : db->items) {
    if (!item) continue;
    const Velkin::Pallimor::StatDecorator* type = nullptr;
    const Velkin::Pallimor::StatDecorator* reach = nullptr;
    for (const auto& decorator : item->stats()) {
      if (!decorator.stat()) continue;
      // The loop does not stop at a match, so if a stat appeared twice the last one would count.
      if (decorator.stat()->statName() == "Weapon Type") type = &decorator;
      if (decorator.stat()->statName() == "Attack Range") reach = &decorator;
    }
    // Items without both stats are not weapons for this check and are passed over.
    if (type == nullptr || reach == nullptr) continue;
    // A text that cannot be parsed gives -1, which counts as not ranged and so fails the check for
    // a gun.
    const int first = PlayerMainCharacterController::ParseWeaponType(type->stringValue()).first;
    const bool ranged = first == 6 || first == 8;
    const bool gun = reach->floatValue() > 5;
    guns += gun ? 1 : 0;
    EXPECT_EQ(ranged, gun) << item->name() << " " << type->stringValue();
  }
  // Keeps the test from passing on nothing: if the stat names no longer matched, the loop would
  // skip the items without a single check.
  EXPECT_GT(guns, 20);
}

TEST_F(PlayerAttacksTest, the_melee_stat_sets_the_factor) {
  auto definition = std::make_shared<Velkin::Pallimor::StatDefinition>();
  // Leaves plenty of room above 25, so the raw value is not cut by the maximum.
  definition->_maxValue = 1000;
  Velkin::Pallimor::Stat stat(definition);
  stat.SetCurrentValueRaw(25, false);
  rig = vorlane::testing::MakePlayer(engine);
  rig.controller->StatMeleeDamageChanged(&stat);
  // The stat is a percentage on top of the full damage: 1 + 25 / 100 = 1.25.
  EXPECT_FLOAT_EQ(rig.controller->meleeDamageMultiplayer, 1.25f);
}

TEST_F(PlayerAttacksTest, a_hit_on_a_dead_or_missing_target_deals_nothing) {
  TargetDummy* dummy = PlayerFacing({0, 0, 1});
  rig.mover->Attack(&dummy->gameObject(), false);
  // The target dies between the start of the swing and its hit, so Hit itself has to look at the
  // state again.
  dummy->MovementController()->State = State::Dead;
  rig.controller->Hit();
  EXPECT_TRUE(dummy->taken.empty());
  EXPECT_FALSE(rig.controller->enemyWasAttacked);
}

struct ShotCase {
  std::string name;
  float distance;
  // Whether the dummy should take the shot; a miss must leave its record empty.
  bool lands;
};

class PlayerShotTest : public PlayerAttacksTest, public ::testing::WithParamInterface<ShotCase> {};

// Places the dummy at the case's distance and shoots with a reach of 1.5. The target must be
// chosen even when the shot is going to miss, so an empty record can only come from the distance.
TEST_P(PlayerShotTest, a_shot_lands_up_to_a_tenth_beyond_the_reach) {
  TargetDummy* dummy = PlayerFacing({0, 0, GetParam().distance});
  ASSERT_EQ(rig.controller->enemyTargetCharacterController.Get(), dummy);
  rig.controller->currentWeaponType = Kind::Range;
  rig.controller->currentWeaponRange = 1.5f;
  rig.controller->currentWeaponDamage = 10;
  // Set to 2 so that a factor applied by mistake would show as 20 instead of 10.
  rig.controller->meleeDamageMultiplayer = 2;
  rig.mover->Attack(&dummy->gameObject(), false);
  rig.controller->Shoot();
  if (GetParam().lands) {
    ASSERT_EQ(dummy->taken.size(), 1u);
    EXPECT_EQ(dummy->taken.front().first, 10) << "no melee factor";
    EXPECT_EQ(dummy->taken.front().second, DamageType::Shoot);
  } else {
    EXPECT_TRUE(dummy->taken.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Reach, PlayerShotTest,
                         ::testing::ValuesIn(std::vector<ShotCase>{{"within_reach", 1.2f, true},
                                                                   {"a_twentieth_beyond", 1.55f, true},
                                                                   {"a_fifth_beyond", 1.7f, false}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerAttacksTest, the_stopping_distance_is_the_reach_less_a_tenth_within_half_and_two) {
  // 1.5 - 0.1 gives 1.4. The other two calls meet the limits: 0.4 - 0.1 = 0.3 is raised to 0.5,
  // and 3 - 0.1 = 2.9 is cut to 2.
  EXPECT_FLOAT_EQ(PlayerMainCharacterController::AttackStoppingDistance(1.5f), 1.4f);
  EXPECT_FLOAT_EQ(PlayerMainCharacterController::AttackStoppingDistance(0.4f), 0.5f);
  EXPECT_FLOAT_EQ(PlayerMainCharacterController::AttackStoppingDistance(3), 2);
}

TEST_F(PlayerAttacksTest, a_target_within_reach_in_sight_is_attacked_at_once) {
  TargetDummy* dummy = PlayerFacing({0, 0, 1.4f});
  rig.controller->Attack(true, true);
  EXPECT_EQ(rig.mover->State, State::Attacking);
  EXPECT_TRUE(rig.controller->AttackFlag);
  EXPECT_FALSE(rig.controller->IsMovingToAttack);
  EXPECT_EQ(rig.mover->attackTarget.Get(), &dummy->gameObject());
}

TEST_F(PlayerAttacksTest, a_wall_between_makes_the_player_walk_with_the_reach_stopping_distance) {
  auto* wall = engine.CreateObject("Wall");
  wall->transform().Position({0, 1.5f, 0.7f});
  // Spans x from -2 to 2 and z from 0.6 to 0.8, so it blocks the line from the player at the
  // origin to the enemy at z 1.4.
  wall->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.2f};
  // The floor next to the enemy that the player can reach lies round the end of the wall.
  const glm::vec3 roundTheWall{2.2f, 0, 1.3f};
  // Set before the player exists, so no query gets the default answer. The approach point is 0.1
  // short of the enemy, z 1.3, and the query for it with a radius of exactly 1.2 is sent round the
  // wall; other queries get their own point back.
  nav->Samples([&](const glm::vec3& at, float radius) -> std::optional<engine::NavHit> {
    if (engine::math::Distance(at, {0, 0, 1.3f}) < 1e-3f && radius == 1.2f)
      return engine::NavHit{roundTheWall};
    return engine::NavHit{at};
  });
  PlayerFacing({0, 0, 1.4f});
  rig.controller->Attack(true, true);
  EXPECT_TRUE(rig.controller->IsMovingToAttack);
  EXPECT_EQ(rig.mover->State, State::Moving);
  // The rig's reach of 1.5 less 0.1. The detour point lies about 2.56 from the origin, well beyond
  // this, so there is a way to walk.
  EXPECT_FLOAT_EQ(rig.mover->stoppingDistance, 1.4f);
  EXPECT_TRUE(engine::math::Equal(rig.mover->moveToPosition, roundTheWall));
}

TEST_F(PlayerAttacksTest, an_approach_point_already_within_the_stopping_distance_is_a_swing_in_place) {
  auto* wall = engine.CreateObject("Wall");
  wall->transform().Position({0, 1.5f, 0.7f});
  wall->AddComponent<engine::BoxCollider>()->size = {4, 4, 0.2f};
  // Same wall, but the floor answers are left alone, so the approach point stays at z 1.3. That is
  // already within the stopping distance of 1.4, and a walk there would end before it began.
  PlayerFacing({0, 0, 1.4f});
  rig.controller->Attack(true, true);
  EXPECT_FALSE(rig.controller->IsMovingToAttack);
  EXPECT_EQ(rig.mover->State, State::Attacking);
  EXPECT_FALSE(rig.mover->attackTarget) << "in place, at nothing";
}

TEST_F(PlayerAttacksTest, without_a_target_the_player_swings_in_place) {
  rig = vorlane::testing::MakePlayer(engine);
  Frames(1);
  rig.controller->Attack(true, true);
  EXPECT_EQ(rig.mover->State, State::Attacking);
  EXPECT_FALSE(rig.mover->attackTarget);
}

TEST_F(PlayerAttacksTest, releasing_during_the_walk_gives_exactly_one_swing) {
  // At 5 the enemy is far out of reach with nothing in between, so the walk comes from distance
  // alone.
  TargetDummy* dummy = PlayerFacing({0, 0, 5});
  rig.controller->Attack(true, true);
  ASSERT_TRUE(rig.controller->IsMovingToAttack);
  // A release on the way does not cancel the attack: it is noted in the delayed flag, and
  // AttackFlag stays up until the swing has hit.
  rig.controller->StopAttack();
  EXPECT_TRUE(rig.controller->DelayedDisableAttackFlag);
  EXPECT_TRUE(rig.controller->AttackFlag) << "the walk goes on";
  ASSERT_TRUE(FramesUntil([&] { return rig.mover->State == State::Attacking; }, 600));
  rig.controller->Hit();
  EXPECT_EQ(dummy->taken.size(), 1u);
  EXPECT_FALSE(rig.controller->AttackFlag) << "the first swing was the last";
  // Ends the swing by hand. The frame after it matters: with AttackFlag still up, the player could
  // start a second swing instead of going to Idle.
  rig.mover->AttackCompleted();
  Frames(1);
  EXPECT_EQ(rig.mover->State, State::Idle);
}

TEST_F(PlayerAttacksTest, a_press_during_a_held_interaction_only_ends_the_interaction) {
  TargetDummy* dummy = PlayerFacing({0, 0, 1});
  auto* tree = engine.CreateObject("Tree");
  rig.mover->Interact(tree, 0, true, nullptr);
  // Raised by hand because the mover was called directly, past the controller that normally keeps
  // this flag.
  rig.controller->InteractionFlag = true;
  rig.controller->Attack(true, true);
  EXPECT_FALSE(rig.controller->InteractionFlag);
  EXPECT_FALSE(rig.controller->AttackFlag);
  // The press lowers the flag but leaves the mover's state alone, and the enemy within reach is
  // not attacked.
  EXPECT_EQ(rig.mover->State, State::Interacting);
  EXPECT_TRUE(dummy->taken.empty());
}

struct TypeCase {
  std::string name;
  std::string text;
  int32_t first;
  int32_t second;
};

// Needs no engine, because the parser is a static function of the text alone.
class WeaponTypeTextTest : public ::testing::TestWithParam<TypeCase> {};

TEST_P(WeaponTypeTextTest, the_type_text_gives_the_pair) {
  const auto pair = PlayerMainCharacterController::ParseWeaponType(GetParam().text);
  EXPECT_EQ(pair.first, GetParam().first);
  EXPECT_EQ(pair.second, GetParam().second);
}

// The text is taken whole or not at all: "7-" and "6x" give -1 and 0 although they begin with a
// valid number. A single number is valid and leaves the second at 0, so -1 in the first place is
// the mark of a failure.
INSTANTIATE_TEST_SUITE_P(Texts, WeaponTypeTextTest,
                         ::testing::ValuesIn(std::vector<TypeCase>{{"two_numbers", "7-13", 7, 13},
                                                                   {"one_number", "8", 8, 0},
                                                                   {"empty", "", -1, 0},
                                                                   {"not_a_number", "axe", -1, 0},
                                                                   {"half_a_pair", "7-", -1, 0},
                                                                   {"trailing_text", "6x", -1, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PlayerAttacksTest, a_switch_to_no_weapon_gives_the_unarmed_values) {
  rig = vorlane::testing::MakePlayer(engine);
  Frames(1);
  auto definition = std::make_shared<Velkin::Pallimor::StatDefinition>();
  Velkin::Pallimor::Stat stat(definition);
  // Differs from the unarmed 1.25, so an ignored call and a reset can be told apart.
  rig.controller->currentWeaponRange = 3;
  rig.controller->OnWeaponSwitch(nullptr);
  EXPECT_FLOAT_EQ(rig.controller->currentWeaponRange, 3) << "a null stat changes nothing";
  // Pretends that the player is aiming, to show that a switch drops the aim.
  rig.controller->attackPrepare = true;
  // A stat that exists but belongs to no weapon is what resets the values, unlike the null above.
  rig.controller->OnWeaponSwitch(&stat);
  EXPECT_FLOAT_EQ(rig.controller->currentWeaponRange, 1.25f);
  EXPECT_FLOAT_EQ(rig.controller->currentAttackSpeed, 1.2f);
  EXPECT_EQ(rig.controller->currentWeaponDamage, 9);
  EXPECT_EQ(rig.controller->currentWeaponType, Kind::Unarmed);
  EXPECT_EQ(rig.controller->currentWeaponFirstType, -1);
  EXPECT_EQ(rig.controller->currentWeaponSecondType, 0);
  EXPECT_FALSE(rig.controller->attackPrepare);
  // The mover keeps its own copy of the pair, which has to follow the controller's. The outer
  // parentheses stop the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(rig.mover->currentWeaponType, (PlayerMovementController::DoubleIntType{-1, 0}));
  EXPECT_FLOAT_EQ(rig.animator->GetFloat("AttackSpeed"), 1.2f);
}

TEST_F(PlayerAttacksTest, aim_and_relax_raise_and_lower_the_aiming_flag) {
  rig = vorlane::testing::MakePlayer(engine);
  Frames(1);
  rig.controller->Aim();
  EXPECT_TRUE(rig.controller->attackPrepare);
  // The flag lives in the controller and in the animator, so both are checked after raising and
  // after lowering it.
  EXPECT_TRUE(rig.animator->GetBool("AttackPrepare"));
  rig.controller->Relax();
  EXPECT_FALSE(rig.controller->attackPrepare);
  EXPECT_FALSE(rig.animator->GetBool("AttackPrepare"));
}

}  // namespace
