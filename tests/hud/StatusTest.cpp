// The HUD pieces the player drives: the target bar, the quest line, and the joystick hint from
// the player's first frame to its first deflection.
#include <gtest/gtest.h>

#include "characters/BaseMovementController.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationService.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/Status.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/characters/TargetDummy.h"
#include "support/player/PlayerRig.h"

namespace {

// Checks the HUD parts that answer to the player's actions. The fixture wires just the target bar
// and the joystick hint; the quest test works on the queue alone and runs no frame. For the hint,
// creating a player can show it, and a deflection or thirty seconds hides it; both endings store
// the same flag, which keeps the hint away from later players.
class StatusTest : public vorlane::testing::EngineFixture {
 protected:
  // Navigation is scripted, so no test here needs a real mesh. As the HUD is added to an inactive
  // canvas, it wakes with its widgets already set.
  StatusTest() {
    engine.Module<engine::NavigationService>().UseScripted();
    auto* canvas = engine.CreateObject("Canvas");
    canvas->SetActive(false);
    hud = canvas->AddComponent<Status>();
    auto* bar = engine.CreateObject("EnemyBar", canvas);
    hud->sliderHpEnemy = bar->AddComponent<engine::Slider>();
    hud->enemyName = engine.CreateObject("Name", bar)->AddComponent<engine::Text>();
    hud->textHpEnemy = engine.CreateObject("Hp", bar)->AddComponent<engine::Text>();
    hud->JoysticTutorial = engine.CreateObject("JoysticTutorial", canvas);
    hud->JoysticTutorial->SetActive(false);
    canvas->SetActive(true);
  }

  platform::fakes::PlatformTestServices services;
  Status* hud = nullptr;
};

TEST_F(StatusTest, the_target_bar_shows_a_living_enemy_without_its_clone_suffix_and_hides_a_dead_one) {
  auto* object = engine.CreateObject("Zombie(Clone)");
  auto* mover = object->AddComponent<BaseMovementController>();
  auto* zombie = object->AddComponent<vorlane::testing::TargetDummy>();
  zombie->StartHealth = 80;
  // 20 of 80 gives a quarter of the bar, so a bar measured against a fixed 100 would fail here.
  zombie->Health(20);
  hud->ShowEnemyTargetStat(zombie);
  EXPECT_TRUE(hud->sliderHpEnemy->gameObject().ActiveSelf());
  EXPECT_EQ(hud->enemyName->text, "Zombie");
  EXPECT_EQ(hud->textHpEnemy->text, "20/80");
  EXPECT_FLOAT_EQ(hud->sliderHpEnemy->Value(), 0.25f);
  // Health stays at 20: it is the movement state that marks the enemy as dead and hides the bar.
  mover->State = BaseMovementController::CharacterState::Dead;
  hud->ShowEnemyTargetStat(zombie);
  EXPECT_FALSE(hud->sliderHpEnemy->gameObject().ActiveSelf());
  hud->ShowEnemyTargetStat(zombie);
  // With no target the bar stays hidden too.
  hud->ShowEnemyTargetStat(nullptr);
  EXPECT_FALSE(hud->sliderHpEnemy->gameObject().ActiveSelf());
}

TEST_F(StatusTest, a_quest_message_replaces_the_hero_state_queue_and_an_empty_one_is_ignored) {
  // An entry is already waiting, so the empty message can be seen to leave the queue as it was,
  // while the real one takes the place of the hungry line.
  hud->StateHeroList.emplace_back(StateHeroEnum::Hungry, "Hungry");
  hud->AddQuestMessage("");
  EXPECT_EQ(hud->StateHeroList.size(), 1u);
  hud->AddQuestMessage("Find the truck");
  ASSERT_EQ(hud->StateHeroList.size(), 1u);
  EXPECT_EQ(hud->StateHeroList.front().state, StateHeroEnum::Quest);
  EXPECT_EQ(hud->StateHeroList.front().text, "Find the truck");
}

TEST_F(StatusTest, the_joystick_hint_shows_for_a_new_player_and_the_first_deflection_records_it) {
  auto rig = vorlane::testing::MakePlayer(engine);
  EXPECT_TRUE(hud->JoysticTutorial->ActiveSelf());
  EXPECT_TRUE(hud->JoysticInvoke);
  // A partial deflection is enough; the stick need not reach its end.
  engine.Module<engine::Input>().SetAxis("Vertical", 0.3f);
  Frames(1);
  EXPECT_FALSE(hud->JoysticTutorial->ActiveSelf());
  EXPECT_TRUE(PlayerPrefsX::GetBool("Hint_Joystic"));
  (void)rig;
}

TEST_F(StatusTest, a_shown_hint_hides_itself_after_thirty_seconds_and_counts_as_seen) {
  hud->EnableJoysticHint();
  hud->EnableJoysticHint();  // schedules nothing more
  // 299 frames of 0.1 s make 29.9 s, just before the hint hides. Two more make 30.1 s. The margin
  // on both sides keeps rounding of the summed time from deciding the result.
  Frames(299, 0.1f);
  EXPECT_TRUE(hud->JoysticTutorial->ActiveSelf());
  Frames(2, 0.1f);
  EXPECT_FALSE(hud->JoysticTutorial->ActiveSelf());
  EXPECT_TRUE(PlayerPrefsX::GetBool("Hint_Joystic"));

  // The flag and the hidden hint are set outright, so this half does not lean on the first. If the
  // hint shows now, creating the player has shown it.
  PlayerPrefsX::SetBool("Hint_Joystic", true);
  hud->JoysticTutorial->SetActive(false);
  auto rig = vorlane::testing::MakePlayer(engine);
  EXPECT_FALSE(hud->JoysticTutorial->ActiveSelf()) << "a player who has seen it gets no hint";
  (void)rig;
}

}  // namespace
