// Animals: flight from a player who comes near without sneaking or hits them, no armour, death
// with loot and without experience or events.
#include <gtest/gtest.h>

#include "characters/Enemies/EnemyFight.h"
#include "characters/FaunaCharacterController.h"
#include "characters/FaunaMovementController.h"
#include "hud/FloatingTextController.h"
#include "platform/Services.h"

namespace {

using State = BaseMovementController::CharacterState;

// Uses the enemy scene for its player, manager and recorders, but builds animals by hand, since
// they need fauna classes and have no obstacle, animator or Enemy tag.
class FaunaTest : public vorlane::testing::EnemyFight {
 protected:
  FaunaCharacterController* MakeAnimal(const glm::vec3& position) {
    engine::GameObject* animal = engine.CreateObject("Deer");
    animal->SetActive(false);
    animal->transform().Position(position);
    animal->AddComponent<engine::NavAgent>();
    animal->AddComponent<FaunaMovementController>();
    auto* character = animal->AddComponent<FaunaCharacterController>();
    character->StartHealth = 30;
    character->LocalizationNameKey = "Deer";
    animal->AddComponent<ResourceController>();
    animal->SetActive(true);
    return character;
  }
  State AnimalState(FaunaCharacterController* a) { return a->MovementController()->State; }
};

TEST_F(FaunaTest, a_player_walking_up_scares_it_and_a_sneaking_one_does_not) {
  // Set before the animal exists, so that no frame passes with a walking player beside it.
  rig.mover->isSneaking = true;
  auto* deer = MakeAnimal({0, 0, 2});
  Frames(5);
  EXPECT_EQ(AnimalState(deer), State::Idle);
  rig.mover->isSneaking = false;
  Frames(1);
  EXPECT_EQ(AnimalState(deer), State::Moving);
}

TEST_F(FaunaTest, it_flees_five_to_fifteen_units_away_from_the_player) {
  // The two draws are the ends of the range, so both the shortest and the longest flight are
  // checked.
  for (float draw : {5.0f, 15.0f}) {
    auto* deer = MakeAnimal({0, 0, 3});
    Frames(1);
    // Queued before the hit, because the flight target is chosen while the damage is being
    // handled.
    services.Random().QueueFloat(draw);
    deer->TakeDamage(1, DamageType::Hit);
    const auto& target = deer->MovementController()->moveToPosition;
    // The animal stands at z = 3 with the player behind it, so draws of 5 and 15 give targets at z
    // = 8 and z = 18, with x unchanged.
    EXPECT_NEAR(target.z, 3 + draw, 1e-3) << "straight away from the player";
    EXPECT_NEAR(target.x, 0, 1e-3);
    // Removed before the next round, so that the second animal is alone with the player.
    engine::Remove(&deer->gameObject());
    Frames(1);
  }
}

TEST_F(FaunaTest, damage_is_taken_in_full_and_a_lethal_hit_leaves_it_dead_with_its_loot) {
  auto* deer = MakeAnimal({0, 0, 10});
  engine::GameObject* loot = engine.CreateObject("Loot", &deer->gameObject());
  loot->SetActive(false);
  deer->LootContainer = loot;
  Frames(1);
  int deaths = 0;
  deer->OnDeath.Connect([&] { ++deaths; });
  int died = 0;
  auto listening = platform::Current().Events().StartListening("EnemyDied", [&] { ++died; });
  const int experience = manager->Experience();
  // The whole 12 comes back, with nothing taken off for armour. It leaves 30 - 12 = 18 health, so
  // the following 40 is lethal.
  EXPECT_EQ(deer->TakeDamage(12, DamageType::Shoot), 12);
  EXPECT_EQ(FloatingTextController::Requests().back().text, "-12");
  deer->TakeDamage(40, DamageType::Hit);
  EXPECT_EQ(AnimalState(deer), State::Dead) << "the flight started, then death";
  // Noted after death and compared ten frames later, with another hit in between, to show that
  // neither the flight already begun nor a new one moves the body.
  const glm::vec3 where = deer->transform().Position();
  deer->TakeDamage(5, DamageType::Hit);
  Frames(10);
  EXPECT_EQ(AnimalState(deer), State::Dead) << "a dead animal does not run off";
  EXPECT_TRUE(engine::math::Equal(deer->transform().Position(), where));
  EXPECT_TRUE(loot->ActiveSelf());
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(died, 0);
  EXPECT_EQ(manager->Experience(), experience);
  EXPECT_TRUE(analytics->fights.empty());
  // The quest still hears of the kill, exactly once, although the dead animal was hit again.
  EXPECT_EQ(quest->kills, std::vector<std::string>{"Deer"});
}

}  // namespace
