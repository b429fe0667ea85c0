// What a kit character's death means: an enemy's score and kill message, a boss's score
// without one, and the hero's end of the game.
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "starterkit/character/deaths/CharacterDie.h"
#include "starterkit/character/deaths/EnemyBossDie.h"
#include "starterkit/character/deaths/EnemyDie.h"
#include "starterkit/character/deaths/HeroDie.h"
#include "starterkit/game/KRGameManager.h"
#include "starterkit/game/PlayerQuestManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

// Keeps each message in arrival order, so a test can tell one kill report from none or from a
// repeated one.
struct HeardQuest : QuestBase {
  void ActioneMessage(const std::string& message) override { heard.push_back(message); }
  std::vector<std::string> heard;
};

class CharacterDieTest : public EngineFixture {
 protected:
  // A death finds the game manager and the quest log in the scene, so both must exist before
  // OnDead runs. The probe quest goes into Quests by hand, since being on the same object is not
  // what the tests count on.
  CharacterDieTest() {
    UseShippedContent(engine);
    manager = engine.CreateObject("KRGameManager")->AddComponent<KRGameManager>();
    auto* log = engine.CreateObject("PlayerQuestManager");
    quests = log->AddComponent<PlayerQuestManager>();
    quest = log->AddComponent<HeardQuest>();
    quests->Quests.emplace_back(quest);
  }
  platform::fakes::PlatformTestServices services;
  KRGameManager* manager = nullptr;
  PlayerQuestManager* quests = nullptr;
  HeardQuest* quest = nullptr;
};

// ItemDropAfterDead is left as created, which is the empty list. OnDead is called directly, so no
// damage or frame step comes between the death and its score.
TEST_F(CharacterDieTest, an_enemy_with_an_empty_drop_list_still_scores_and_reports_its_kill) {
  auto* death = engine.CreateObject("enemy")->AddComponent<EnemyDie>();
  death->score = 3;
  death->OnDead();
  EXPECT_EQ(manager->Score, 3);
  EXPECT_EQ(quest->heard, std::vector<std::string>{"zombie1killed"});
}

TEST_F(CharacterDieTest, an_enemys_loot_is_tossed_up_and_back_and_goes_after_its_lifetime) {
  auto* death = engine.CreateObject("enemy")->AddComponent<EnemyDie>();
  death->ItemDropAfterDead = {"Kit/Loot"};
  death->ItemLifeTime = 1;
  death->OnDead();
  auto* loot = engine::GameObject::Find("Loot(Clone)");
  ASSERT_NE(loot, nullptr);
  // Read before any frame runs, so this is the height at which the loot starts: 2 above the enemy,
  // which was given no position of its own.
  EXPECT_EQ(loot->transform().Position(), glm::vec3(0, 2, 0));
  // Enough frames to pass the lifetime of 1 set above.
  Frames(70);
  EXPECT_EQ(engine::GameObject::Find("Loot(Clone)"), nullptr);
}

TEST_F(CharacterDieTest, a_boss_scores_and_drops_but_reports_no_kill) {
  auto* death = engine.CreateObject("boss")->AddComponent<EnemyBossDie>();
  death->score = 10;
  death->ItemDropAfterDead = {"Kit/Loot"};
  death->OnDead();
  EXPECT_EQ(manager->Score, 10);
  EXPECT_TRUE(quest->heard.empty());
  EXPECT_NE(engine::GameObject::Find("Loot(Clone)"), nullptr);
}

TEST_F(CharacterDieTest, the_heros_death_offline_opens_the_death_page) {
  engine.CreateObject("hero")->AddComponent<HeroDie>()->OnDead();
  EXPECT_FALSE(manager->IsPlaying);
  EXPECT_EQ(manager->Page, 1);
}

// With both objects gone there is no score, page or message to read, so the test passes when
// neither death crashes. The fixture's manager, quests and quest pointers must not be used after
// the removals.
TEST_F(CharacterDieTest, a_scene_without_manager_or_quest_log_skips_score_and_message) {
  engine::Remove(&manager->gameObject());
  engine::Remove(&quests->gameObject());
  Frames(1);
  engine.CreateObject("enemy")->AddComponent<EnemyDie>()->OnDead();
  engine.CreateObject("hero")->AddComponent<HeroDie>()->OnDead();
  SUCCEED();
}

}  // namespace
}  // namespace vorlane::testing
