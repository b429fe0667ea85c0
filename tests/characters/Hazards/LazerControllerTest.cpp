// The laser barrier: 5 s lit and 3 s dark in turn, the player standing in it killed the moment
// it shows and saved by stepping out before; kept lit by LazerShow, cycling again after
// LazerReset, and lit for good after a reset followed by a show.
#include <gtest/gtest.h>

#include "characters/Hazards/HazardScene.h"
#include "characters/Hazards/LazerController.h"
#include "engine/animation/Animator.h"

namespace {

class LazerControllerTest : public vorlane::testing::HazardScene {
 protected:
  LazerControllerTest() {
    engine::GameObject* beam = engine.CreateObject("LazerWall");
    beam->SetActive(false);
    beam->AddComponent<engine::Animator>()->ControllerPath("Hazards/Lazer");
    lazer = beam->AddComponent<LazerController>();
    beam->SetActive(true);
    Frames(1);
  }
  // The show clip marks the beam deadly a quarter second after it starts.
  static constexpr float kRise = 0.25f;

  LazerController* lazer = nullptr;
};

TEST_F(LazerControllerTest, the_beam_is_lit_five_seconds_and_dark_three_in_turn) {
  Seconds(kRise + 0.1f);
  EXPECT_TRUE(lazer->isShown);
  Seconds(4.5f);
  EXPECT_TRUE(lazer->isShown);
  Seconds(0.5f);  // 5.35 s
  EXPECT_FALSE(lazer->isShown);
  Seconds(2.5f);  // 7.85 s
  EXPECT_FALSE(lazer->isShown);
  Seconds(0.5f);  // 8.35 s
  EXPECT_TRUE(lazer->isShown);
}

TEST_F(LazerControllerTest, stepping_into_the_dark_beam_kills_the_moment_it_shows) {
  Seconds(6);
  lazer->OnContactEnter(PlayerContact());
  Seconds(2.1f);  // 8.1 s: shown again at 8.25 s
  EXPECT_FALSE(PlayerDead());
  Seconds(0.3f);
  EXPECT_TRUE(PlayerDead());
  EXPECT_TRUE(lazer->playerDead);
}

TEST_F(LazerControllerTest, stepping_out_before_it_shows_saves_the_player) {
  Seconds(6);
  lazer->OnContactEnter(PlayerContact());
  Seconds(1);
  lazer->OnContactExit(PlayerContact());
  Seconds(5);
  EXPECT_FALSE(PlayerDead());
}

TEST_F(LazerControllerTest, stepping_into_the_lit_beam_kills_at_once) {
  Seconds(1);
  lazer->OnContactEnter(PlayerContact());
  EXPECT_TRUE(PlayerDead());
}

TEST_F(LazerControllerTest, only_the_player_is_killed) {
  Seconds(6);
  engine::GameObject* zombie = engine.CreateObject("Zombie");
  zombie->Tag("Enemy");
  lazer->OnContactEnter(ContactWith(zombie));
  Seconds(3);
  EXPECT_FALSE(PlayerDead());
}

TEST_F(LazerControllerTest, a_shown_beam_stays_lit_and_a_reset_cycles_again) {
  Seconds(6);
  lazer->LazerShow();
  EXPECT_FALSE(lazer->Cycling());
  Seconds(20);
  EXPECT_TRUE(lazer->isShown);
  lazer->LazerReset();
  EXPECT_TRUE(lazer->Cycling());
  Seconds(5.5f);
  EXPECT_FALSE(lazer->isShown) << "dark again after five seconds";
}

TEST_F(LazerControllerTest, a_reset_followed_by_a_show_stays_lit) {
  lazer->LazerReset();
  lazer->LazerReset();
  lazer->LazerShow();
  Seconds(30);
  EXPECT_TRUE(lazer->isShown) << "no second cycle hides it";
  EXPECT_FALSE(lazer->Cycling());
}

}  // namespace
