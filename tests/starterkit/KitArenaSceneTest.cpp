// The kit arena played from its scene file on Detour, physics and the animators: the hero walks
// up to a zombie, three presses chain into the combo, the zombie dies into its corpse and the
// hero levels up on its experience.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/gui/GuiContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "starterkit/character/core/CharacterMotor.h"
#include "starterkit/character/core/CharacterSystem.h"
#include "starterkit/character/inventory/CharacterInventory.h"
#include "starterkit/character/skills/CharacterSkillManager.h"
#include "starterkit/character/stats/CharacterStatus.h"
#include "starterkit/control/AICharacterController.h"
#include "starterkit/game/KRGameManager.h"
#include "starterkit/game/PlayerQuestManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

// Game time advances in steps of a sixtieth of a second, so the frame limits below are seconds
// times sixty: 600 frames are ten seconds of play.
constexpr float kFrame = 1.0f / 60;

// Sits in the quest log as one more quest and keeps the messages handed to it in order of arrival.
// Comparing the whole list catches a repeated or unexpected message as well as a lost one.
struct HeardQuest : QuestBase {
  void ActioneMessage(const std::string& message) override { heard.push_back(message); }
  std::vector<std::string> heard;
};

class KitArenaSceneTest : public EngineFixture {
 protected:
  KitArenaSceneTest() {
    UseShippedContent(engine);
    // The content must be in place before the scene that draws on it loads. The check is an EXPECT
    // because an ASSERT returns a value-less expression, which a constructor may not do.
    EXPECT_TRUE(engine.Scenes().LoadScene("KitArena"));
    Frames(2, kFrame);
    hero = engine::GameObject::Find("Hero");
    zombie = engine::GameObject::Find("Zombie1");
    auto* log = engine::GameObject::Find("PlayerQuestManager");
    quest = log->AddComponent<HeardQuest>();
    log->GetComponent<PlayerQuestManager>()->Quests.emplace_back(quest);
  }
  static CharacterStatus& Stats(engine::GameObject* o) { return *o->GetComponent<CharacterStatus>(); }
  // Ground distance: height is dropped, so an offset of (3, 5, 4) counts as 5. It reads the
  // zombie, which must still exist.
  float Distance() const {
    glm::vec3 d = zombie->transform().Position() - hero->transform().Position();
    d.y = 0;
    return glm::length(d);
  }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* hero = nullptr;
  // A Ref, where the hero is a plain pointer, because the zombie can be removed in mid-test: the
  // Ref then turns empty, and the tests take that as its death.
  engine::Ref<engine::GameObject> zombie;
  HeardQuest* quest = nullptr;
};

TEST_F(KitArenaSceneTest, the_hero_walks_to_a_zombie_chains_three_presses_kills_it_and_levels_up) {
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(zombie);
  auto& core = *hero->GetComponent<CharacterSystem>();
  auto& motor = *hero->GetComponent<CharacterMotor>();
  // The condition also steers: a check that finds the zombie too far off renews the move order to
  // where it stands now, so the hero keeps up with a zombie that moves.
  const bool arrived = FramesUntil(
      [&] {
        if (Distance() < 1.5f) return true;
        core.MoveToPosition(zombie->transform().Position(), 1, glm::length(motor.Velocity()));
        return false;
      },
      600, kFrame);
  ASSERT_TRUE(arrived) << "still " << Distance() << " m away";
  // Sending the hero to its own place ends the walk before the presses start, since a goal within
  // 0.1 stops the motor.
  core.MoveToPosition(hero->transform().Position(), 1, 0);
  auto& stats = *hero->GetComponent<CharacterStatus>();
  const int32_t level = stats.LEVEL;
  int32_t most_stacked = 0;
  int32_t furthest_step = 0;
  // Presses come 18 frames, or 0.3 s, apart, close enough to chain. The loop ends once the zombie
  // is gone, or after 16 presses, which take 4.8 s.
  for (int press = 0; press < 16 && zombie; ++press) {
    core.Attack();
    for (int f = 0; f < 18; ++f) {
      Frames(1, kFrame);
      // Both values are sampled after each frame because they fall back: the stack is cleared when
      // a chain stops, and the step wraps to 0 after the last attack. A reading after the loop
      // could miss the peak.
      most_stacked = std::max(most_stacked, core.attackStack);
      furthest_step = std::max(furthest_step, core.attackStep);
    }
  }
  EXPECT_GE(most_stacked, 2) << "the presses never chained";
  EXPECT_EQ(furthest_step, 2) << "the combo never reached its third attack";
  ASSERT_TRUE(FramesUntil([&] { return !zombie; }, 300, kFrame)) << "the zombie outlived the presses";
  EXPECT_NE(engine::GameObject::Find("ZombieCorpse(Clone)"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Loot(Clone)"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("KRGameManager")->GetComponent<KRGameManager>()->Score, 1);
  EXPECT_EQ(quest->heard, std::vector<std::string>{"zombie1killed"});
  // The experience gets two frames to turn into a level, which is compared with the one noted
  // before the first press.
  Frames(2, kFrame);
  EXPECT_GT(stats.LEVEL, level);
}

TEST_F(KitArenaSceneTest, the_hero_starts_with_its_axe_and_a_picked_sword_is_worn_and_hits_harder) {
  auto& bag = *hero->GetComponent<CharacterInventory>();
  EXPECT_EQ(bag.GetItemNum(0), 1);
  const int32_t with_axe = Stats(hero).Damage;
  // No call puts the sword on: picking it up must be enough, and the damage is read after two
  // frames have let the change through.
  bag.AddItem(1, 1);
  Frames(2, kFrame);
  EXPECT_TRUE(bag.CheckEquiped(bag.ItemSlots[1]));
  EXPECT_EQ(Stats(hero).Damage, with_axe + 2);  // sword 5 in place of axe 3
}

TEST_F(KitArenaSceneTest, the_wizards_bolt_flies_to_the_hero_and_hurts_it) {
  auto* wizard = engine::GameObject::Find("Wizard");
  ASSERT_NE(wizard, nullptr);
  // Its target is the hero's body, so the bolt flies level over the floor.
  wizard->GetComponent<AICharacterController>()->ObjectTarget = hero->FindChild("Body");
  // Noted before the shot, so a later loss ends the wait; 180 frames give the bolt three seconds.
  const int32_t hp = Stats(hero).HP;
  wizard->GetComponent<CharacterSystem>()->Attack();
  ASSERT_TRUE(FramesUntil([&] { return Stats(hero).HP < hp; }, 180, kFrame)) << "no bolt reached the hero";
}

TEST_F(KitArenaSceneTest, a_shock_wave_trails_toward_a_zombie_and_hurts_it) {
  const int32_t hp = Stats(zombie.Get()).HP;
  auto& skills = *hero->GetComponent<CharacterSkillManager>();
  // Filled up so that a lack of SP cannot be what keeps the skill from deploying.
  Stats(hero).SP = Stats(hero).SPmax;
  skills.DeploySkillIndex(0);
  // The empty Ref is tested first because the wave may kill the zombie outright, and its health
  // would then be read through a null pointer.
  ASSERT_TRUE(FramesUntil([&] { return !zombie || Stats(zombie.Get()).HP < hp; }, 120, kFrame));
}

TEST_F(KitArenaSceneTest, the_boss_drops_its_loot_and_scores_without_a_quest_message) {
  auto* boss = engine::GameObject::Find("Boss");
  ASSERT_NE(boss, nullptr);
  Stats(boss).HP = 0;
  Frames(2, kFrame);
  // Looked up again by name, since the old pointer must not be used once the boss is removed.
  EXPECT_EQ(engine::GameObject::Find("Boss"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Loot(Clone)"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("KRGameManager")->GetComponent<KRGameManager>()->Score, 10);
  EXPECT_TRUE(quest->heard.empty());
}

TEST_F(KitArenaSceneTest, a_hurt_zombies_bar_hangs_under_its_projection) {
  Stats(zombie.Get()).HP -= 5;
  Frames(1, kFrame);
  std::vector<engine::GuiControl> bars;
  for (const auto& c : engine.Module<engine::GuiContext>().Controls())
    if (c.kind == engine::GuiControlKind::Texture) bars.push_back(c);
  // The hurt zombie accounts for both textures, so characters that were not hurt add none. The
  // ASSERT also guards the indexing below.
  ASSERT_EQ(bars.size(), 2u);
  const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(zombie->transform().Position());
  const float height = static_cast<float>(engine.Module<engine::Screen>().Height());
  EXPECT_NEAR(bars[0].rect.x, p.x - 42, 0.01);
  // Screen points count y up from the bottom and GUI rectangles down from the top, hence the flip:
  // on a screen 720 high, a point at 300 puts the bar at 720 - 300 + 20 = 440.
  EXPECT_NEAR(bars[0].rect.y, height - p.y + 20, 0.01);
  // With 15 of 20 health left, the full width of 80 shrinks to 60.
  EXPECT_NEAR(bars[1].rect.width, 80.0f * 15 / 20, 0.01);
}

}  // namespace
}  // namespace vorlane::testing
