// The scene spawner: counts, the free-point rule with its own tags, every list whatever the
// difficulty, a missing template, the one random monster of the None lists, spawning at the
// first frame or on activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Spawners/SpawnController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/physics/SphereCollider.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/locations/SpawnOffsets.h"

namespace {

// Tests describe lists of rules, build a spawner from them with Spawner() and look for the copies
// by name. Random values must be queued before the call that spawns.
class SpawnControllerTest : public vorlane::testing::EngineFixture {
 protected:
  SpawnControllerTest() {
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    game->difficulty = DifficultyType::Easy;
    // The template path is the rule's Type and Object joined, so "Zombies" here has to match the
    // Type set in Rule().
    for (const char* name : {"Walker", "Runner", "Brute"}) {
      engine.Templates().Register(std::string("Zombies/") + name,
                                  [](engine::GameObject& root) { root.Tag("Enemy"); });
    }
  }

  // With the default radius of 0 every candidate shares the spawner's x and z, so tests needing
  // room for several copies pass a radius such as 50.
  static SpawnSettings Rule(const char* object, int32_t min, int32_t max, float radius = 0) {
    SpawnSettings rule;
    rule.Object = object;
    rule.enemyCountMin = min;
    rule.enemyCountMax = max;
    rule.radius = radius;
    rule.Type = "Zombies";
    return rule;
  }
  static SpawnSettingsDifficulty List(DifficultyType difficulty, std::vector<SpawnSettings> rules) {
    SpawnSettingsDifficulty list;
    list.difficulty = difficulty;
    list.spawnSettingsArray = std::move(rules);
    return list;
  }
  // A spawner filled while inactive, then activated (creation and activation run then).
  SpawnController* Spawner(std::vector<SpawnSettingsDifficulty> lists, glm::vec3 at = {0, 0, 0},
                           bool onStart = false, bool onEnable = false) {
    engine::GameObject* o = engine.CreateObject("Spawner");
    // Inactive until the lists and both flags are set, because GenOnEnable spawns at the moment of
    // activation and would otherwise find empty lists.
    o->SetActive(false);
    o->transform().Position(at);
    auto* spawner = o->AddComponent<SpawnController>();
    spawner->SpawnSettingsDifficultyArray = std::move(lists);
    spawner->GenOnStart = onStart;
    spawner->GenOnEnable = onEnable;
    o->SetActive(true);
    return spawner;
  }
  // Copies carry the template's name with "(Clone)" added, so a blocker or a parent object is
  // never counted as a spawned monster.
  std::vector<glm::vec3> Copies(const std::string& name) {
    std::vector<glm::vec3> at;
    for (engine::GameObject* o : engine::GameObject::FindAllWithTag("Enemy")) {
      if (o->Name() == name + "(Clone)") at.push_back(o->transform().Position());
    }
    return at;
  }
  // Each pair is the x and z offset of one candidate point, in the order in which the candidates
  // are tried.
  void Draws(const std::vector<std::pair<float, float>>& offsets) {
    vorlane::testing::QueueOffsets(services.Random(), offsets);
  }
  bool Logged(const std::string& part) { return services.LogLines().Contains(part); }

  platform::fakes::PlatformTestServices services;
  GameManager* game = nullptr;
};

// The spawner takes over the game's tags and adds its own at the end. The order is compared too,
// so inserting a tag elsewhere fails this test.
TEST_F(SpawnControllerTest, its_tags_are_the_games_followed_by_decorations) {
  std::vector<std::string> expected = game->tags;
  expected.emplace_back("Decorations");
  EXPECT_EQ(Spawner({})->tags, expected);
}

// ---- Counts

struct CountCase {
  const char* what;
  // Both bounds are included, so 2 to 2 always gives two copies.
  int32_t min, max;
  size_t spawned;
};

class SpawnControllerCountTest : public SpawnControllerTest,
                                 public ::testing::WithParamInterface<CountCase> {};

TEST_P(SpawnControllerCountTest, spawns_the_drawn_number_of_copies) {
  const CountCase& c = GetParam();
  // A radius of 50 leaves the copies plenty of room, so the number found is the number drawn and
  // not cut by blocked points.
  Spawner({List(DifficultyType::Easy, {Rule("Walker", c.min, c.max, 50)})})->SpawnMonsters();
  EXPECT_EQ(Copies("Walker").size(), c.spawned);
}

// A range below zero must give no copies. Taken as an unsigned count, -3 would turn into a huge
// number.
INSTANTIATE_TEST_SUITE_P(Cases, SpawnControllerCountTest,
                         ::testing::Values(CountCase{"zero_to_zero_spawns_nothing", 0, 0, 0},
                                           CountCase{"two_to_two_spawns_two", 2, 2, 2},
                                           CountCase{"a_negative_range_spawns_nothing", -3, -1, 0}),
                         vorlane::testing::CaseNames([](const CountCase& c) { return std::string(c.what); }));

// ---- Points

struct PointCase {
  const char* what;
  const char* blockerTag;
  // One pair per candidate: a blocked first pair makes the spawner go on to the second.
  std::vector<std::pair<float, float>> draws;
  glm::vec3 spawnedAt;
};

class SpawnControllerPointTest : public SpawnControllerTest,
                                 public ::testing::WithParamInterface<PointCase> {};

TEST_P(SpawnControllerPointTest, a_copy_goes_to_the_first_free_candidate) {
  const PointCase& c = GetParam();
  // The blocker stands at the origin, like the spawner, so a candidate's offset is also its
  // distance from the blocker. At height 0 the doubled height changes nothing.
  engine::GameObject* blocker = engine.CreateObject("Blocker");
  blocker->Tag(c.blockerTag);
  Draws(c.draws);
  Spawner({List(DifficultyType::Easy, {Rule("Walker", 1, 1, 10)})})->SpawnMonsters();
  EXPECT_EQ(Copies("Walker"), std::vector<glm::vec3>{c.spawnedAt});
}

// The distance kept depends on the tag. For an enemy the limit lies between 1.7 and 1.8; a
// decoration still blocks at 2.9 but no longer at 3.1. An object without a listed tag does not
// block even at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnControllerPointTest,
    ::testing::Values(
        PointCase{
            "an_enemy_at_1_7_blocks_one_at_1_8_does_not", "Enemy", {{1.7f, 0}, {1.8f, 0}}, {1.8f, 0, 0}},
        PointCase{"a_decoration_at_2_9_blocks", "Decorations", {{2.9f, 0}, {0, 3.1f}}, {0, 0, 3.1f}},
        PointCase{"an_untagged_object_does_not_block", "Untagged", {{0.5f, 0}}, {0.5f, 0, 0}}),
    vorlane::testing::CaseNames([](const PointCase& c) { return std::string(c.what); }));

// The distance is measured to the collider's surface and not to its centre. With radius 2, the
// point at 2.5 is 0.5 away and refused, while the one at 3.2 is 1.2 away and taken.
TEST_F(SpawnControllerTest, nothing_spawns_within_a_unit_of_a_not_for_spawn_collider) {
  engine::GameObject* pond = engine.CreateObject("Pond");
  pond->Tag("NotForSpawn");
  pond->AddComponent<engine::SphereCollider>()->radius = 2;
  Draws({{2.5f, 0}, {3.2f, 0}});
  Spawner({List(DifficultyType::Easy, {Rule("Walker", 1, 1, 10)})})->SpawnMonsters();
  EXPECT_EQ(Copies("Walker"), std::vector<glm::vec3>{glm::vec3(3.2f, 0, 0)});
}

// The offset (3, -4) is added to x and z: 10 + 3 = 13 and 10 - 4 = 6. The height is not kept but
// doubled, from 2 to 4.
TEST_F(SpawnControllerTest, candidates_around_a_spawner_lie_at_twice_its_height) {
  Draws({{3, -4}});
  Spawner({List(DifficultyType::Easy, {Rule("Walker", 1, 1, 5)})}, {10, 2, 10})->SpawnMonsters();
  EXPECT_EQ(Copies("Walker"), std::vector<glm::vec3>{glm::vec3(13, 4, 6)});
}

TEST_F(SpawnControllerTest, a_copy_without_a_free_point_among_a_hundred_is_skipped) {
  // Radius 0: the spawner's point, then 99 points straight above it at twice its height.
  Spawner({List(DifficultyType::Easy, {Rule("Walker", 3, 3)})}, {5, 2, 5})->SpawnMonsters();
  // The first copy takes (5, 2, 5). The second finds that point blocked and takes (5, 4, 5), which
  // is 2 units away and so beyond the enemy limit. For the third both places are taken, and it is
  // dropped without ending the call with an error.
  EXPECT_EQ(Copies("Walker"), (std::vector<glm::vec3>{{5, 2, 5}, {5, 4, 5}}));
}

// The game is set to easy and none of the three lists is, yet each one spawns. A filter by
// difficulty in SpawnMonsters() would leave this scene empty.
TEST_F(SpawnControllerTest, every_list_spawns_whatever_the_difficulty) {
  Spawner({List(DifficultyType::Hard, {Rule("Walker", 1, 1, 50)}),
           List(DifficultyType::None, {Rule("Runner", 1, 1, 50)}),
           List(DifficultyType::Medium, {Rule("Brute", 1, 1, 50)})})
      ->SpawnMonsters();
  EXPECT_EQ(Copies("Walker").size(), 1u);
  EXPECT_EQ(Copies("Runner").size(), 1u);
  EXPECT_EQ(Copies("Brute").size(), 1u);
}

// The unknown rule stands first on purpose: the walker after it shows that a missing template
// skips one rule and does not end the loop.
TEST_F(SpawnControllerTest, a_missing_template_is_logged_and_the_other_rules_still_spawn) {
  Spawner({List(DifficultyType::Easy, {Rule("Ghoul", 1, 1, 50), Rule("Walker", 1, 1, 50)})})->SpawnMonsters();
  EXPECT_TRUE(Logged("Resource Zombies\\Ghoul not exitst"));
  EXPECT_EQ(Copies("Walker").size(), 1u);
}

// The test creates no object named "Zombies", so the spawner has to make the parent itself.
TEST_F(SpawnControllerTest, copies_go_under_the_parent_named_by_the_type) {
  Spawner({List(DifficultyType::Easy, {Rule("Walker", 2, 2, 50)})})->SpawnMonsters();
  engine::GameObject* parent = engine::GameObject::Find("Zombies");
  ASSERT_NE(parent, nullptr);
  for (engine::GameObject* o : engine::GameObject::FindAllWithTag("Enemy")) {
    EXPECT_EQ(o->transform().Parent(), &parent->transform());
  }
}

TEST_F(SpawnControllerTest, a_turned_and_scaled_rule_draws_its_turn_and_scale) {
  SpawnSettings rule = Rule("Walker", 1, 1);
  rule.randomRotate = true;
  rule.coeffScale = 0.5f;
  // The turn is drawn before the scale. In the other order the copy would be turned by 1.25
  // degrees and scaled to 90.
  services.Random().QueueFloat(90);
  services.Random().QueueFloat(1.25f);
  // Spawn() is given its point directly, so no candidate offsets are drawn ahead of the two queued
  // values, and the spawner needs no lists.
  engine::GameObject* copy = Spawner({})->Spawn(rule, {1, 0, 1});
  ASSERT_NE(copy, nullptr);
  EXPECT_NEAR(copy->transform().EulerAngles().y, 90, 1e-3);
  EXPECT_NEAR(copy->transform().LocalScale().x, 1.25f, 1e-5);
}

// ---- Spawning at the first frame or on activation

struct StartCase {
  const char* what;
  // The two flags are independent: one spawns when the object is activated, the other at its first
  // frame.
  bool onStart, onEnable;
  size_t spawned;
};

class SpawnControllerStartTest : public SpawnControllerTest,
                                 public ::testing::WithParamInterface<StartCase> {};

// SpawnMonsters() is not called here, so every copy comes from the flags. The second frame shows
// that the spawning of the first is not repeated.
TEST_P(SpawnControllerStartTest, spawns_as_configured) {
  const StartCase& c = GetParam();
  Spawner({List(DifficultyType::Easy, {Rule("Walker", 1, 1, 50)})}, {0, 0, 0}, c.onStart, c.onEnable);
  Frames(2);
  EXPECT_EQ(Copies("Walker").size(), c.spawned);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnControllerStartTest,
                         ::testing::Values(StartCase{"neither", false, false, 0},
                                           StartCase{"at_the_first_frame", true, false, 1},
                                           StartCase{"on_activation", false, true, 1},
                                           StartCase{"both_spawn_twice", true, true, 2}),
                         vorlane::testing::CaseNames([](const StartCase& c) { return std::string(c.what); }));

// ---- One random monster

TEST_F(SpawnControllerTest, a_random_monster_passes_a_none_list_drawing_zero) {
  // The hard list is passed over without using a draw. The None lists are then tried in order
  // until one gives a count above zero.
  SpawnController* spawner = Spawner(
      {List(DifficultyType::Hard, {Rule("Brute", 1, 1)}), List(DifficultyType::None, {Rule("Walker", 0, 1)}),
       List(DifficultyType::None, {Rule("Brute", 1, 1), Rule("Runner", 3, 3)})});
  // The draws come in pairs of rule and count. The first None list picks rule 0 with count 0 and
  // is passed; the second picks rule 1, the runner, with count 3, which still makes a single
  // object.
  for (int32_t draw : {0, 0, 1, 3}) services.Random().QueueInt(draw);  // rule 0 count 0; rule 1 count 3
  engine::GameObject* monster = spawner->SpawnRandomMonster();
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->Name(), "Runner(Clone)");
  EXPECT_EQ(Copies("Runner").size(), 1u) << "one object whatever the count";
  EXPECT_TRUE(Copies("Walker").empty());
  EXPECT_TRUE(Copies("Brute").empty());
}

// An empty None list must give null, as there is no rule to pick. The call is repeated because the
// choice is random, and a single null could be luck.
TEST_F(SpawnControllerTest, a_random_monster_never_comes_from_a_difficulty_list) {
  SpawnController* spawner =
      Spawner({List(DifficultyType::Hard, {Rule("Brute", 1, 1)}), List(DifficultyType::None, {})});
  for (int i = 0; i < 10; ++i) EXPECT_EQ(spawner->SpawnRandomMonster(), nullptr);
  EXPECT_TRUE(Copies("Brute").empty());
}

// With radius 0 each candidate of the walker lies at the origin, inside the pond's collider. The
// runner's list has room within 50 units, but a failed search for a point ends the call, unlike a
// count of zero, which moves on to the next list.
TEST_F(SpawnControllerTest, a_random_monster_without_a_free_point_ends_the_call) {
  engine::GameObject* pond = engine.CreateObject("Pond");
  pond->Tag("NotForSpawn");
  pond->AddComponent<engine::SphereCollider>()->radius = 2;
  SpawnController* spawner = Spawner({List(DifficultyType::None, {Rule("Walker", 1, 1)}),
                                      List(DifficultyType::None, {Rule("Runner", 1, 1, 50)})});
  EXPECT_EQ(spawner->SpawnRandomMonster(), nullptr);
  EXPECT_TRUE(Copies("Runner").empty()) << "the next list is not tried";
}

}  // namespace
