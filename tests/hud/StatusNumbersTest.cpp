// The HUD's numbers: health, experience with the level-up, the level label, skill points, the
// revive count, the store badge, and which HUD is the instance.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "hud/HudScene.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"

namespace {

using hud_testing::HudScene;

// Checks the numbers the HUD writes into its widgets, and which HUD counts as the instance. Build,
// from the shared HudScene, gives the HUD under test; values stored before it check what a new HUD
// reads at its creation, and values changed after it check that the HUD follows a change at once.
// The cases with several inputs are tables, each with its own small fixture on the same scene. The
// last two tests put a second HUD beside the first and then in the next scene.
class StatusNumbersTest : public HudScene {};

// A health value with the text and the bar it should give. The maximum is 100, so the bar is the
// whole points divided by 100: 73.9 is cut to 73 and gives 0.73.
struct HealthCase {
  const char* what;
  float health;
  std::string text;
  float bar;
};

class StatusHealthTest : public HudScene, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(StatusHealthTest, the_health_bar_and_text_show_the_whole_part_of_what_is_left) {
  Status& status = Build();
  // Changed after the HUD is built and read without running a frame, so the stat's change has to
  // reach the widgets within this call.
  PlayerStat("Health").SetCurrentValueRaw(GetParam().health, true);
  EXPECT_EQ(status.textHp->text, GetParam().text);
  EXPECT_FLOAT_EQ(status.sliderHp->Value(), GetParam().bar);
}

INSTANTIATE_TEST_SUITE_P(Values, StatusHealthTest,
                         // The player keeps its health in whole points, so a fraction leaves the bar too.
                         ::testing::Values(HealthCase{"seventy_three", 73, "73/100", 0.73f},
                                           HealthCase{"a_fraction_is_cut", 73.9f, "73/100", 0.73f},
                                           HealthCase{"full", 100, "100/100", 1},
                                           HealthCase{"below_zero_shows_zero", -5, "0/100", 0}),
                         vorlane::testing::CaseNames([](const HealthCase& c) { return c.what; }));

// A starting level and experience, one gain, and what should be left after it. Reaching the next
// level costs level * 100 + 400 and is paid out of the experience.
struct NumbersLevelCase {
  const char* what;
  std::int32_t level;
  std::int32_t experience;
  std::int32_t gain;
  std::int32_t levelAfter;
  std::int32_t experienceAfter;
};

class StatusLevelUpTest : public HudScene, public ::testing::WithParamInterface<NumbersLevelCase> {};

TEST_P(StatusLevelUpTest, experience_takes_one_level_at_a_time_at_level_times_100_plus_400) {
  const NumbersLevelCase& c = GetParam();
  // Stored before the HUD exists, so the gain starts from the level and experience of the case.
  game->SaveLVL(static_cast<float>(c.level), false);
  game->SaveExperience(static_cast<float>(c.experience), false);
  Status& status = Build();
  // Lowered from full health so that the healing by a new level can be told from no change at all.
  game->SaveHP(40, true);
  game->AddExperience(c.gain);
  EXPECT_EQ(game->LVL(), c.levelAfter);
  EXPECT_EQ(game->Experience(), c.experienceAfter);
  // The bar is measured against the cost of the level reached, not the one left: 100 experience at
  // level 3 fills 100 / 700 of it.
  EXPECT_FLOAT_EQ(status.ExperienceSlider->Value(),
                  static_cast<float>(c.experienceAfter) / static_cast<float>(c.levelAfter * 100 + 400));
  EXPECT_EQ(PlayerStat("Level").currentValue(), static_cast<float>(c.levelAfter));
  EXPECT_EQ(status.localizationParamsManager->GetParameterValue("levelNumber"), std::to_string(c.levelAfter));
  EXPECT_EQ(game->HP(), c.levelAfter > c.level ? 100 : 40) << "a new level heals";
}

// 1200 at level 1 pays 500 and then 600, which leaves 100 at level 3. 2600 pays 500, 600, 700 and
// 800, which leaves nothing at level 5. At level 5 the cost is 900, so 850 and 50 just reach it.
INSTANTIATE_TEST_SUITE_P(
    Gains, StatusLevelUpTest,
    ::testing::Values(NumbersLevelCase{"one_thousand_two_hundred_at_level_one_gives_level_three", 1, 0, 1200,
                                       3, 100},
                      NumbersLevelCase{"just_short_of_the_threshold_stays", 1, 0, 499, 1, 499},
                      NumbersLevelCase{"exactly_the_threshold_passes_with_nothing_left", 1, 0, 500, 2, 0},
                      NumbersLevelCase{"the_threshold_grows_with_the_level", 5, 850, 50, 6, 0},
                      NumbersLevelCase{"four_levels_in_one_gain", 1, 0, 2600, 5, 0}),
    vorlane::testing::CaseNames([](const NumbersLevelCase& c) { return c.what; }));

TEST_F(StatusNumbersTest, a_new_level_shows_its_skill_points_and_no_points_hide_the_badge) {
  // Takes away whatever points the player starts with, so the HUD is built with none.
  game->ChangePoints(-game->points());
  Status& status = Build();
  ASSERT_EQ(game->points(), 0);
  EXPECT_FALSE(status.ResearchPointsbackground->Enabled());
  EXPECT_EQ(status.ResearchPoints->text, "");
  // 500 is the exact cost of leaving level 1, so this gain brings one new level and its points.
  game->AddExperience(500);
  ASSERT_GT(game->points(), 0);
  EXPECT_TRUE(status.ResearchPointsbackground->Enabled());
  EXPECT_EQ(status.ResearchPoints->text, std::to_string(game->points()));
}

// An empty `stored` leaves the key unwritten, which is not the same as 0: without the key the HUD
// shows 2, with a stored 0 it shows nothing. The badge is hidden by its alpha, not by switching
// its object off.
struct MailsCase {
  const char* what;
  std::optional<std::int32_t> stored;
  std::string text;
  float badgeAlpha;
};

class StatusStoreBadgeTest : public HudScene, public ::testing::WithParamInterface<MailsCase> {};

TEST_P(StatusStoreBadgeTest, the_store_badge_shows_the_waiting_mails) {
  if (GetParam().stored) GP_PlayerPrefs::SetInt("MailsCount", *GetParam().stored);
  Status& status = Build();
  EXPECT_EQ(status.ShopCounter->GetComponent<engine::Text>()->text, GetParam().text);
  EXPECT_FLOAT_EQ(status.ShopCounter->Parent()->GetComponent<engine::Image>()->color.a,
                  GetParam().badgeAlpha);
}

INSTANTIATE_TEST_SUITE_P(Mails, StatusStoreBadgeTest,
                         ::testing::Values(MailsCase{"a_new_player_has_the_two_first_mails", std::nullopt,
                                                     "2", 1},
                                           MailsCase{"none_waiting_hides_the_badge", 0, "", 0},
                                           MailsCase{"three_waiting", 3, "3", 1}),
                         vorlane::testing::CaseNames([](const MailsCase& c) { return c.what; }));

TEST_F(StatusNumbersTest, the_revive_count_hides_at_zero) {
  GP_PlayerPrefs::SetInt("Reanimator", 2);
  Status& status = Build();
  EXPECT_TRUE(status.textReanimator->gameObject().ActiveSelf());
  EXPECT_EQ(status.textReanimator->text, "2");
  // At zero the whole text object is switched off instead of showing a 0.
  game->SaveReanimator(0);
  EXPECT_FALSE(status.textReanimator->gameObject().ActiveSelf());
}

TEST_F(StatusNumbersTest, each_creation_marks_the_training_as_begun) {
  // Set to false first, so that the true read below must come from the creation of the HUD.
  PlayerPrefsX::SetBool("FlagTraining", false);
  Build();
  EXPECT_TRUE(PlayerPrefsX::GetBool("FlagTraining"));
}

TEST_F(StatusNumbersTest, a_second_hud_in_the_scene_leaves_the_first_as_instance_and_goes_at_frame_end) {
  Status& first = Build();
  // The first HUD has already set the flag. Clearing it here means that only the creation of the
  // second one can set it again.
  PlayerPrefsX::SetBool("FlagTraining", false);
  engine::GameObject* other = engine.CreateObject("Canvas");
  auto* second = other->AddComponent<Status>();
  EXPECT_EQ(Status::Instance(), &first);
  EXPECT_TRUE(PlayerPrefsX::GetBool("FlagTraining")) << "its creation ran on";
  EXPECT_NE(second, nullptr);
  Frames(1);
  EXPECT_TRUE(engine.FindObjectsOfType<Status>(true) == std::vector<Status*>{&first})
      << "removed at the frame end";
  EXPECT_EQ(Status::Instance(), &first);
}

TEST_F(StatusNumbersTest, the_next_scenes_hud_takes_over_once_the_old_one_is_gone) {
  engine::Ref<Status> old = &Build();
  // The next scene brings a HUD of its own. If the old one still counted as the instance when it
  // wakes, the new one would be removed as a second HUD, as in the test above.
  engine.Scenes().Register("Next",
                           [](engine::Engine& e) { e.CreateObject("Canvas")->AddComponent<Status>(); });
  ASSERT_TRUE(engine.Scenes().LoadScene("Next"));
  Frames(1);
  // The reference turns false once the HUD it points to has been destroyed.
  EXPECT_FALSE(old);
  ASSERT_NE(Status::Instance(), nullptr);
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "Next");
}

}  // namespace
