// The zombie saver: its keys in order, both position forms restored into the start position,
// the health and the melee damage taken, and the severed parts hidden again at the next start.
#include <gtest/gtest.h>

#include "characters/Dismemberment/DismemberEnemyController.h"
#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/EnemyMovementController.h"
#include "engine/GameObject.h"
#include "startup/records/SaverLoaderZombie.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// saver follows the zombie created last, so a round trip must take its JSON before it builds the
// second zombie.
class SaverLoaderZombieTest : public vorlane::testing::EngineFixture {
 protected:
  // Components are added while the object is inactive, so StartHealth is 100 before start-up can
  // read it. With false the zombie stays off, and a test can load saved data or add further parts
  // ahead of the first start.
  engine::GameObject* Zombie(bool active) {
    engine::GameObject* zombie = engine.CreateObject("Zombie");
    zombie->SetActive(false);
    zombie->AddComponent<EnemyMovementController>();
    zombie->AddComponent<EnemyCharacterController>()->StartHealth = 100;
    saver = zombie->AddComponent<SaverLoaderZombie>();
    if (active) zombie->SetActive(true);
    return zombie;
  }
  platform::fakes::PlatformTestServices services_;
  SaverLoaderZombie* saver = nullptr;
};

TEST_F(SaverLoaderZombieTest, writes_health_start_position_and_melee_damage_in_order) {
  engine::GameObject* zombie = Zombie(true);
  zombie->transform().Position({1.5f, 0, -2});
  Frames(1);
  auto* character = zombie->GetComponent<EnemyCharacterController>();
  character->Health(40);
  character->TakenDamageFromHit = 60;
  // Moving away after the first frame separates the two positions: the JSON must still hold 1.5,
  // 0, -2, where the zombie started, and not 7, 0, 8, where it stands now.
  zombie->transform().Position({7, 0, 8});
  EXPECT_EQ(saver->SavedDataJson(),
            R"({"items":[{"key":"HP","value":"40"},{"key":"StartPosstion_x","value":"1.5"},)"
            R"({"key":"StartPosstion_y","value":"0"},{"key":"StartPosstion_z","value":"-2"},)"
            R"({"key":"TakenDamageFromHit","value":"60"}]})");
  // With the flag on, the current position is written too, so the 7 that was absent above now
  // appears under its own key.
  saver->saveCurrentPosoion = true;
  EXPECT_NE(saver->SavedDataJson().find(R"({"key":"CurrPosstion_x","value":"7"})"), std::string::npos);
}

// The expected place depends on the flag in use at saving time: (1, 0, 1) is where the zombie
// started, (4, 0, 6) where it had walked to.
struct PositionCase {
  const char* name;
  bool saveCurrent;
  glm::vec3 expected;
};

class SaverLoaderZombieRoundTrip : public SaverLoaderZombieTest,
                                   public ::testing::WithParamInterface<PositionCase> {};

TEST_P(SaverLoaderZombieRoundTrip, the_zombie_comes_back_where_it_was_saved) {
  engine::GameObject* zombie = Zombie(true);
  zombie->transform().Position({1, 0, 1});
  Frames(1);
  zombie->GetComponent<EnemyCharacterController>()->Health(55);
  zombie->transform().Position({4, 0, 6});
  saver->saveCurrentPosoion = GetParam().saveCurrent;
  const std::string saved = saver->SavedDataJson();

  // The new zombie has its own saver, on which the flag is not set again. Loading therefore has to
  // tell the two position forms apart by the keys in the data.
  engine::GameObject* restored = Zombie(false);
  saver->LoadData(saved);
  restored->SetActive(true);
  Frames(1);
  auto* character = restored->GetComponent<EnemyCharacterController>();
  EXPECT_EQ(character->Health(), 55) << "the restored health survives the start";
  EXPECT_TRUE(engine::math::Equal(restored->transform().Position(), GetParam().expected));
  // A restored current position becomes the start position as well, so a zombie saved at (4, 0, 6)
  // now counts that as its starting place.
  EXPECT_TRUE(engine::math::Equal(character->StartPosition, GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Positions, SaverLoaderZombieRoundTrip,
                         ::testing::ValuesIn(std::vector<PositionCase>{
                             {"start_position", false, {1, 0, 1}},
                             {"current_position", true, {4, 0, 6}},
                         }),
                         ::vorlane::testing::CaseNames([](const PositionCase& c) { return c.name; }));

// What was cut off is not stored as such. It is worked out again at start from the restored
// values, so the part must be registered and the data loaded before SetActive(true).
TEST_F(SaverLoaderZombieTest, severed_parts_are_hidden_again_when_it_comes_back) {
  engine::GameObject* zombie = Zombie(false);
  auto* parts = zombie->AddComponent<DismemberEnemyController>();
  engine::GameObject* arm = engine.CreateObject("ArmMesh", zombie);
  PartOfEnemy part;
  // The loaded health is 30 of 100, which is 30 percent and below this part's 50, so the part
  // counts as severed.
  part.activeOnPercentHP = 50;
  part.meshAnimation = arm->AddComponent<engine::SkinnedMeshRenderer>();
  parts->parts.push_back(part);
  saver->LoadData(R"({"items":[{"key":"HP","value":"30"},{"key":"TakenDamageFromHit","value":"60"}]})");
  zombie->SetActive(true);
  Frames(1);
  EXPECT_FALSE(arm->ActiveSelf());
  // isActive is true for a part that has been severed, while the arm's own mesh object is switched
  // off.
  EXPECT_TRUE(parts->parts[0].isActive);
}

TEST_F(SaverLoaderZombieTest, damaged_values_leave_what_was_there) {
  engine::GameObject* zombie = Zombie(false);
  // The position is taken whole or not at all: x and z are readable here, but the "?" in y
  // discards all three.
  saver->LoadData(R"({"items":[{"key":"HP","value":"lots"},{"key":"StartPosstion_x","value":"1"},)"
                  R"({"key":"StartPosstion_y","value":"?"},{"key":"StartPosstion_z","value":"3"}]})");
  saver->LoadData("{}");
  saver->LoadData("not json");
  // Placed after the loads and before the first frame, so start-up takes (2, 0, 2) as the start
  // position; a partly restored one would show up as a difference below.
  zombie->transform().Position({2, 0, 2});
  zombie->SetActive(true);
  Frames(1);
  auto* character = zombie->GetComponent<EnemyCharacterController>();
  EXPECT_EQ(character->Health(), 100);
  EXPECT_TRUE(engine::math::Equal(character->StartPosition, {2, 0, 2}));
}

}  // namespace
