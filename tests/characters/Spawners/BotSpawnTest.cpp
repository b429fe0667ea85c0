// The bot spawner on a fake device clock: the row by difficulty and level (the later of two),
// the delay, the 30-minute rule of the hard difficulty and its scenes, one attempt per visit,
// the points around the player, and no row or no player spawning nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "characters/BaseCharacterController.h"
#include "characters/Spawners/BotSpawn.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "locations/scene/LocationController.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/player/PlayerRig.h"

namespace {

using std::chrono::minutes;

// Tests set the level, the difficulty and the last death first and then call Visit(), because the
// spawner picks its row as the visit begins. Seconds() then lets the row's delay run.
class BotSpawnTest : public vorlane::testing::EngineFixture {
 protected:
  BotSpawnTest() {
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    game->difficulty = DifficultyType::Easy;
    // The templates carry both the tag and the controller that Bots() looks for; a copy lacking
    // either would not be counted.
    for (const char* name : {"Scout", "Raider"}) {
      engine.Templates().Register(std::string("Bots/") + name, [](engine::GameObject& root) {
        root.Tag("Enemy");
        root.AddComponent<BaseCharacterController>();
      });
    }
    // The scenes are empty, so whatever a test finds was put there by Visit() or by the spawner.
    // Only their names matter to the rules under test.
    engine.Scenes().RegisterDocument("Camp", engine::Json::parse(R"({"objects":[]})"));
    engine.Scenes().RegisterDocument("GhostForest", engine::Json::parse(R"({"objects":[]})"));
  }

  static BotPrefab Row(DifficultyType difficulty, const char* prefab, int32_t levelMin, int32_t levelMax,
                       float delay) {
    return BotPrefab{difficulty, std::string("Bots/") + prefab, levelMin, levelMax, delay};
  }
  // A visit of the scene: the location controller, the player at `at`, the spawner.
  BotSpawn* Visit(const char* scene, std::vector<BotPrefab> rows, glm::vec3 at = {0, 0, 0}) {
    engine.Scenes().LoadScene(scene);
    Frames(1);
    engine::GameObject* location = engine.CreateObject("LocationController");
    location->SetActive(false);
    // Switched off before activation, so that the location does no spawning of its own and the
    // bots counted come from the spawner.
    location->AddComponent<LocationController>()->spawnEnabled = false;
    location->SetActive(true);
    // The player has to stand there before the spawner is activated, because a row with delay 0
    // may spawn within the frame below.
    vorlane::testing::MakePlayer(engine, at);
    engine::GameObject* o = engine.CreateObject("BotSpawn");
    o->SetActive(false);
    auto* spawner = o->AddComponent<BotSpawn>();
    // The rows are filled in while the object is inactive; activated without them, the spawner
    // would have nothing to choose from.
    spawner->BotPrefabsArray = std::move(rows);
    o->SetActive(true);
    Frames(1);
    return spawner;
  }
  static std::vector<engine::GameObject*> Bots() {
    std::vector<engine::GameObject*> bots;
    for (engine::GameObject* o : engine::GameObject::FindAllWithTag("Enemy")) {
      if (o->GetComponent<BaseCharacterController>() != nullptr) bots.push_back(o);
    }
    return bots;
  }
  // The stamp is in UTC, which is also what a death on hard writes. It has to be set before the
  // visit whose attempt should see it.
  void DiedAgo(minutes ago) {
    GameManager::WriteTimestamp(
        "BotTimeDie", services.Clock().UtcNow() - std::chrono::duration_cast<platform::TickSpan>(ago));
  }
  // Runs frames of 0.1 s and cuts the count to a whole number, so 3.5 gives 35 frames. The tests
  // stay about half a second away from a delay's end, so rounding cannot decide them.
  void Seconds(float s) { Frames(static_cast<int>(s * 10), 0.1f); }

  platform::fakes::PlatformTestServices services;
  GameManager* game = nullptr;
};

// At level 5 on easy, rows 0 (1 to 10) and 2 (5 to 5) match, with both bounds included. Row 1 has
// another difficulty and row 3 starts at 6. The later match, row 2, wins, so the bot comes after 4
// s: none at 3.5 s, one at 4.5 s.
TEST_F(BotSpawnTest, the_later_of_two_matching_rows_wins_and_comes_after_its_delay) {
  game->SaveLVL(5, false);
  BotSpawn* spawner = Visit(
      "Camp", {Row(DifficultyType::Easy, "Scout", 1, 10, 2), Row(DifficultyType::Medium, "Scout", 1, 10, 1),
               Row(DifficultyType::Easy, "Raider", 5, 5, 4), Row(DifficultyType::Easy, "Scout", 6, 9, 1)});
  EXPECT_EQ(spawner->indexBot, 2);
  Seconds(3.5f);
  EXPECT_TRUE(Bots().empty());
  Seconds(1);
  ASSERT_EQ(Bots().size(), 1u);
  EXPECT_EQ(Bots()[0]->Name(), "Raider(Clone)");
  EXPECT_TRUE(spawner->spawned);
}

// The queue is used in order: the chance first, then x, then z. The drawn values count double, so
// -10 and 10 become -20 and +20, and the player at (5, 1, 5) gives (-15, 1, 25) with the height
// kept.
TEST_F(BotSpawnTest, a_bot_lands_up_to_twenty_units_towards_minus_x_and_plus_z_of_the_player) {
  services.Random().QueueFloat(0);    // the attempt's chance
  services.Random().QueueFloat(-10);  // x: -20
  services.Random().QueueFloat(10);   // z: +20
  Visit("Camp", {Row(DifficultyType::Easy, "Scout", 0, 100, 0)}, {5, 1, 5});
  Frames(1);
  ASSERT_EQ(Bots().size(), 1u);
  const glm::vec3 at = Bots()[0]->transform().Position();
  EXPECT_EQ(at, glm::vec3(-15, 1, 25));
}

// Level 50 lies outside 1 to 10, so the index stays -1. The flag `spawned` records that the
// attempt was made, not that a bot exists.
TEST_F(BotSpawnTest, no_matching_row_spawns_nothing_and_makes_its_one_attempt) {
  game->SaveLVL(50, false);
  BotSpawn* spawner = Visit("Camp", {Row(DifficultyType::Easy, "Scout", 1, 10, 0)});
  EXPECT_EQ(spawner->indexBot, -1);
  Seconds(1);
  EXPECT_TRUE(Bots().empty());
  EXPECT_TRUE(spawner->spawned);
}

// A recent death normally starts the row's delay again. With index -1 there is no row to take a
// delay from, so the attempt must end there without reading the array.
TEST_F(BotSpawnTest, on_hard_a_recent_death_without_a_matching_row_spawns_nothing) {
  game->difficulty = DifficultyType::Hard;
  DiedAgo(minutes(1));
  BotSpawn* spawner = Visit("Camp", {Row(DifficultyType::Easy, "Scout", 0, 100, 0)});
  Seconds(1);
  EXPECT_EQ(spawner->indexBot, -1);
  EXPECT_TRUE(spawner->spawned) << "no row has a delay to wait again";
  EXPECT_TRUE(Bots().empty());
}

// Visit() is left out on purpose, since it would create a player. The row matches and has no
// delay, so the missing player is what keeps the bot away.
TEST_F(BotSpawnTest, without_a_player_nothing_spawns) {
  engine::GameObject* o = engine.CreateObject("BotSpawn");
  o->SetActive(false);
  o->AddComponent<BotSpawn>()->BotPrefabsArray = {Row(DifficultyType::Easy, "Scout", 0, 100, 0)};
  o->SetActive(true);
  Frames(3);
  EXPECT_TRUE(Bots().empty());
}

// ---- The 30 minutes on the hard difficulty

struct HardCase {
  // Also serves as the name of the test case, so it must be unique and made of letters, digits and
  // underscores.
  const char* what;
  DifficultyType difficulty;
  const char* scene;
  int diedMinutesAgo;  // negative: no stamp
  bool spawnsAtOnce;
};

class BotSpawnHardTest : public BotSpawnTest, public ::testing::WithParamInterface<HardCase> {};

TEST_P(BotSpawnHardTest, a_recent_death_keeps_the_bot_away_on_hard) {
  const HardCase& c = GetParam();
  game->difficulty = c.difficulty;
  if (c.diedMinutesAgo >= 0) DiedAgo(minutes(c.diedMinutesAgo));
  // Picks the difficulty the spawner will look for, so that the row matches in every case: the
  // ghost forest asks for hard rows and None for medium ones. A bot that stays away is then held
  // back by the 30 minutes and not by a missing row.
  const DifficultyType row =
      std::string(c.scene) == "GhostForest" || c.difficulty == DifficultyType::Hard
          ? DifficultyType::Hard
          : (c.difficulty == DifficultyType::None ? DifficultyType::Medium : c.difficulty);
  Visit(c.scene, {Row(row, "Scout", 0, 100, 1)});
  // 1.5 s covers the first delay of 1 s but not a second one, so a bot that has to wait cannot
  // slip in on a later attempt.
  Seconds(1.5f);
  EXPECT_EQ(Bots().size(), c.spawnsAtOnce ? 1u : 0u);
}

// 29 and 30 minutes fix the limit: exactly 30 is already enough. The easy case shows that a death
// one minute ago does not count there, and the ghost forest case that the scene overrides an easy
// game.
INSTANTIATE_TEST_SUITE_P(
    Cases, BotSpawnHardTest,
    ::testing::Values(
        HardCase{"hard_29_minutes_after_a_death_waits", DifficultyType::Hard, "Camp", 29, false},
        HardCase{"hard_30_minutes_after_a_death_spawns", DifficultyType::Hard, "Camp", 30, true},
        HardCase{"hard_without_a_stamp_spawns", DifficultyType::Hard, "Camp", -1, true},
        HardCase{"easy_spawns_whatever_the_stamp", DifficultyType::Easy, "Camp", 1, true},
        HardCase{"none_counts_as_medium", DifficultyType::None, "Camp", 1, true},
        HardCase{"the_ghost_forest_counts_as_hard", DifficultyType::Easy, "GhostForest", 10, false}),
    vorlane::testing::CaseNames([](const HardCase& c) { return std::string(c.what); }));

// The attempt at 5 s fails because only 29 minutes have passed, and the delay starts over, so the
// next one is due at about 10 s. The clock then reaches 30 minutes, but at 8.5 s there is still no
// bot; at 11 s there is.
TEST_F(BotSpawnTest, on_hard_the_rule_is_checked_again_each_time_the_delay_runs_out) {
  game->difficulty = DifficultyType::Hard;
  DiedAgo(minutes(29));
  BotSpawn* spawner = Visit("Camp", {Row(DifficultyType::Hard, "Scout", 0, 100, 5)});
  Seconds(5.5f);
  EXPECT_TRUE(Bots().empty());
  // An attempt refused by the 30 minutes must not use up the visit's one attempt, so the flag
  // stays false.
  EXPECT_FALSE(spawner->spawned);
  services.Clock().SetUtcNow(services.Clock().UtcNow() +
                             std::chrono::duration_cast<platform::TickSpan>(minutes(1)));
  Seconds(3);
  EXPECT_TRUE(Bots().empty()) << "the new delay runs first";
  Seconds(2.5f);
  EXPECT_EQ(Bots().size(), 1u);
}

TEST_F(BotSpawnTest, a_killed_bot_stamps_its_death_on_hard_only) {
  // Easy has to come first. The clock does not move between the passes, so a stamp left by hard
  // would equal the present time and make the easy pass fail.
  for (DifficultyType difficulty : {DifficultyType::Easy, DifficultyType::Hard}) {
    game->difficulty = difficulty;
    Visit("Camp", {Row(difficulty, "Scout", 0, 100, 0)});
    Frames(1);
    ASSERT_EQ(Bots().size(), 1u);
    Bots()[0]->GetComponent<BaseCharacterController>()->OnDeathEvent();
    // With no stamp stored the epoch comes back, which differs from the present time, so the easy
    // pass compares as unequal.
    const platform::DateTime stamp =
        GameManager::ReadTimestamp("BotTimeDie", platform::DateTime::UnixEpoch());
    EXPECT_EQ(stamp == services.Clock().UtcNow(), difficulty == DifficultyType::Hard);
  }
}

}  // namespace
