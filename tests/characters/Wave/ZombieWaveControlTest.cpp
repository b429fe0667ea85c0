// The home's wave controller: the countdown from the stored arrival, the release at one point
// for a player who has left the home once, the march vector, the beaten wave, the reset at the
// player's death, the removal request, and the scenes where no wave can come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Wave/WaveScene.h"
#include "support/CaseName.h"

namespace vorlane::testing {
namespace {

using Wave = ZombieWaveControl::StateOfWave;

class ZombieWaveControlTest : public WaveScene {
 protected:
  // The stored flag has the opposite sense: true means the first exit is still to come. A player
  // who has left is therefore stored as false.
  void LeftHomeOnce(bool left) { PlayerPrefsX::SetBool(ZombieWaveControl::kFirstExitKey, !left); }
  // Call it before the frames whose changes matter. The returned vector is a copy from before
  // anything was heard; tests read the member `heard`, which the callback goes on filling.
  std::vector<Wave> Record(ZombieWaveControl* wave) {
    connection = wave->StateChanged.Connect([this](Wave state) { heard.push_back(state); });
    return heard;
  }
  std::vector<Wave> heard;
  engine::Connection connection;
};

TEST_F(ZombieWaveControlTest, a_player_who_left_once_meets_the_wave_at_the_stored_arrival_at_one_point) {
  StampArrivalIn(services.Get(), 60);
  LeftHomeOnce(true);
  ZombieWaveControl* wave = MakeWave(1);
  Record(wave);
  Frames(1, 0.1f);
  // 60 s to the stamp, less the 0.1 s of the frame just run.
  EXPECT_NEAR(wave->timeLeftToAttack, 59.9f, 0.01f) << "whole seconds from now to the stamp";
  EXPECT_TRUE(wave->firstGameExcept);
  // 235 frames of 0.25 s are 58.75 s, with the first 0.1 s making 58.85. The remaining 1.15 s take
  // five more frames, within the limit of eight below.
  Frames(235, 0.25f);
  EXPECT_TRUE(Zombies().empty()) << "58.85 s in";
  EXPECT_EQ(wave->state, Wave::Approaching);
  ASSERT_TRUE(FramesUntil([&] { return !Zombies().empty(); }, 8, 0.25f));
  EXPECT_EQ(wave->state, Wave::Began);
  EXPECT_EQ(heard, std::vector<Wave>{Wave::Began});
  EXPECT_TRUE(PlayerPrefsX::GetBool(HordeApproach::kComeInKey));
  ASSERT_EQ(Zombies().size(), 6u);
  for (AdditionalControllerZombieWave* zombie : Zombies()) {
    const glm::vec3 p = zombie->transform().Position();
    // Point 1 stands at (0, 0, 30). Each axis is checked by itself, so the zombies may spread over
    // a square 11 units wide; one released at another point would be at least 30 off on some axis.
    EXPECT_LE(std::abs(p.x - 0), 5.5f) << zombie->gameObject().Name();
    EXPECT_LE(std::abs(p.z - 30), 5.5f) << zombie->gameObject().Name();
  }
  EXPECT_EQ(wave->timeLeftToAttack, 86400) << "a new day of countdown";
}

TEST_F(ZombieWaveControlTest, a_countdown_that_lands_on_exactly_zero_releases_the_wave_once) {
  StampArrivalIn(services.Get(), 60);
  LeftHomeOnce(true);
  ZombieWaveControl* wave = MakeWave(1);
  Record(wave);
  // Lets the control take up the stored arrival first, so that the value written next is the one
  // that counts.
  Frames(1, 0.25f);
  wave->timeLeftToAttack = 0.25f;  // the next frame of 0.25 s ends on 0 exactly
  // 0.25 is exact in binary, so the subtraction gives 0 and no small remainder. A release that
  // waited for a value below zero would not happen in this frame.
  Frames(1, 0.25f);
  ASSERT_EQ(Zombies().size(), 6u);
  EXPECT_EQ(wave->timeLeftToAttack, 86400) << "a new day of countdown at once";
  // Another second: a countdown left standing at 0 would release a second wave here.
  Frames(4, 0.25f);
  EXPECT_EQ(Zombies().size(), 6u) << "no second wave the frame after";
  EXPECT_EQ(heard, std::vector<Wave>{Wave::Began});
}

// storedText, when given, replaces the arrival written by the stamp. The blank case stores a
// single space over a valid arrival 60 s ahead, so the stamp must not survive it.
struct NoWaveCase {
  std::string name;
  int stampIn;  // seconds to the stored arrival; below -1000: none stored
  std::string storedText;
  bool leftOnce;
};

class ZombieWaveControlNoWaveTest : public ZombieWaveControlTest,
                                    public ::testing::WithParamInterface<NoWaveCase> {};

TEST_P(ZombieWaveControlNoWaveTest, no_wave_comes_at_the_hour) {
  const NoWaveCase& c = GetParam();
  if (c.stampIn > -1000) StampArrivalIn(services.Get(), c.stampIn);
  if (!c.storedText.empty()) GP_PlayerPrefs::SetString(HordeApproach::kArrivalKey, c.storedText);
  LeftHomeOnce(c.leftOnce);
  ZombieWaveControl* wave = MakeWave(0);
  // 65 s, past the 60 s at which the stamped cases would have released a wave.
  Frames(260, 0.25f);
  EXPECT_TRUE(Zombies().empty());
  EXPECT_EQ(wave->state, Wave::Approaching);
  // Stays false even in the cases where the player has left the home: without a readable arrival,
  // having left is not enough.
  EXPECT_FALSE(wave->firstGameExcept);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZombieWaveControlNoWaveTest,
                         ::testing::ValuesIn(std::vector<NoWaveCase>{
                             {"a_player_who_never_left_the_home", 60, "", false},
                             {"no_stored_arrival", -2000, "", true},
                             {"an_unreadable_stored_arrival", -2000, "soon", true},
                             {"a_blank_stored_arrival", 60, " ", true},
                         }),
                         CaseNames([](const NoWaveCase& c) { return c.name; }));

TEST_F(ZombieWaveControlTest, an_unreadable_arrival_is_logged_and_counts_as_none) {
  GP_PlayerPrefs::SetString(HordeApproach::kArrivalKey, "next Tuesday");
  ZombieWaveControl* wave = MakeWave(0);
  Frames(1);
  EXPECT_TRUE(services.LogLines().Contains("ZombiesIsCommingPlusTwentyFourHours holds no date-time"));
  // The countdown falls back to a whole day of 86400 s, less the one short frame that has run.
  EXPECT_GT(wave->timeLeftToAttack, 86399);
}

TEST_F(ZombieWaveControlTest, an_arrived_horde_comes_on_request_even_for_a_player_who_never_left) {
  PlayerPrefsX::SetBool(HordeApproach::kComeInKey, true);
  LeftHomeOnce(false);
  ZombieWaveControl* wave = MakeWave(2);
  // The flag of an arrived horde alone releases nothing; the control waits for the request made
  // below.
  Frames(2);
  EXPECT_TRUE(Zombies().empty());
  wave->startSpawnZombies = true;
  Frames(1);
  EXPECT_EQ(Zombies().size(), 6u);
  // The request is used up by the release. Left set, it could call for another wave in the next
  // frame.
  EXPECT_FALSE(wave->startSpawnZombies);
  EXPECT_EQ(wave->state, Wave::Began);
}

TEST_F(ZombieWaveControlTest, the_last_death_beats_the_wave_and_clears_its_flag) {
  StampArrivalIn(services.Get(), 1);
  LeftHomeOnce(true);
  WaveSettings settings;
  settings.count = 3;
  ZombieWaveControl* wave = MakeWave(3, settings);
  Record(wave);
  // The arrival is 1 s away, so four frames of 0.3 s reach it; ten are the limit.
  ASSERT_TRUE(FramesUntil([&] { return Zombies().size() == 3; }, 10, 0.3f));
  // Taken once before the removals, so that indices 0 to 2 keep naming the same three zombies
  // while the parent loses its children.
  std::vector<AdditionalControllerZombieWave*> zombies = Zombies();
  engine::Remove(&zombies[0]->gameObject());
  engine::Remove(&zombies[1]->gameObject());
  Frames(2);
  // With one of three zombies left the wave is still on and its flag still stored; the last
  // removal alone ends it.
  EXPECT_EQ(wave->state, Wave::Began);
  EXPECT_TRUE(PlayerPrefsX::GetBool(HordeApproach::kComeInKey));
  engine::Remove(&zombies[2]->gameObject());
  Frames(2);
  EXPECT_EQ(wave->state, Wave::Approaching);
  EXPECT_FALSE(PlayerPrefsX::GetBool(HordeApproach::kComeInKey));
  EXPECT_EQ(heard, (std::vector<Wave>{Wave::Began, Wave::Approaching}));
}

TEST_F(ZombieWaveControlTest, the_players_death_clears_the_flag_and_restarts_the_day) {
  StampArrivalIn(services.Get(), 600);
  PlayerPrefsX::SetBool(HordeApproach::kComeInKey, true);
  ZombieWaveControl* wave = MakeWave(0);
  Frames(1);
  // Shows that the countdown came from the 600 s stamp. Without this check the 86400 at the end
  // could be a default that never changed.
  EXPECT_LT(wave->timeLeftToAttack, 601);
  // Set on the player's own mover, which the control must look at in its next frame.
  rig.mover->State = BaseMovementController::CharacterState::Dead;
  Frames(1);
  EXPECT_FALSE(PlayerPrefsX::GetBool(HordeApproach::kComeInKey));
  EXPECT_EQ(wave->timeLeftToAttack, 86400);
}

TEST_F(ZombieWaveControlTest, the_removal_request_removes_every_wave_zombie_once) {
  PlayerPrefsX::SetBool(HordeApproach::kComeInKey, true);
  ZombieWaveControl* wave = MakeWave(0);
  wave->startSpawnZombies = true;
  Frames(1);
  ASSERT_EQ(Zombies().size(), 6u);
  wave->destroyAllZombiesBool = true;
  Frames(2);
  EXPECT_TRUE(Zombies().empty());
  // The request is cleared once carried out, so zombies of a later wave are not swept away by it.
  // The control also goes back to waiting, as after a beaten wave.
  EXPECT_FALSE(wave->destroyAllZombiesBool);
  EXPECT_EQ(wave->state, Wave::Approaching);
}

// The expected vector is the opposite point plus the shift at the wave's own index. From point 0
// that is (-30, 0, 0) + (1, 0, 0) = (-29, 0, 0); taking the shift of point 2 instead would give
// -27.
struct MarchCase {
  std::string name;
  int own;
  glm::vec3 expected;
};

class ZombieWaveControlMarchTest : public ZombieWaveControlTest,
                                   public ::testing::WithParamInterface<MarchCase> {};

TEST_P(ZombieWaveControlMarchTest, the_wave_marches_towards_the_opposite_point_shifted_by_its_own_vector) {
  const MarchCase& c = GetParam();
  WaveSettings settings;
  // Four different shifts, so a shift taken from the wrong index changes the result.
  settings.additional = {{1, 0, 0}, {0, 0, 2}, {3, 0, 0}, {0, 0, 4}};
  ZombieWaveControl* wave = MakeWave(c.own, settings);
  Frames(1);
  ASSERT_TRUE(wave->currentPos);
  EXPECT_EQ(wave->currentPos->Name(), "WavePoint" + std::to_string(c.own));
  EXPECT_EQ(wave->tmpPointDirection, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZombieWaveControlMarchTest,
                         ::testing::ValuesIn(std::vector<MarchCase>{
                             {"from_point_0_to_point_2", 0, {-29, 0, 0}},
                             {"from_point_1_to_point_3", 1, {0, 0, -28}},
                             {"from_point_2_to_point_0", 2, {33, 0, 0}},
                             {"from_point_3_to_point_1", 3, {0, 0, 34}},
                         }),
                         CaseNames([](const MarchCase& c) { return c.name; }));

struct BrokenCase {
  std::string name;
  WaveSettings settings;
  std::string logged;
};

class ZombieWaveControlBrokenTest : public ZombieWaveControlTest,
                                    public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(ZombieWaveControlBrokenTest, a_scene_without_what_a_wave_needs_has_none_and_says_why) {
  const BrokenCase& c = GetParam();
  PlayerPrefsX::SetBool(HordeApproach::kComeInKey, true);
  ZombieWaveControl* wave = MakeWave(0, c.settings);
  // The flag and the request are both set, enough for a release in a whole scene. What keeps the
  // wave away can then be just the piece that the case leaves out.
  wave->startSpawnZombies = true;
  Frames(3);
  EXPECT_EQ(wave->state, Wave::Approaching);
  EXPECT_TRUE(Zombies().empty());
  EXPECT_TRUE(services.LogLines().Contains(c.logged)) << c.logged;
  EXPECT_TRUE(PlayerPrefsX::GetBool(HordeApproach::kComeInKey)) << "the arrived horde still waits";
}

// With three points the opposite of point 0 still exists, yet the wave is refused: four are
// required whichever point is drawn. A template name that nobody registered counts like an empty
// list and logs the same reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZombieWaveControlBrokenTest,
    ::testing::ValuesIn(std::vector<BrokenCase>{
        {"three_points",
         {3, true, {kWaveZombieTemplate}, 6, {}},
         "no wave in this scene without four wave points"},
        {"no_templates", {4, true, {}, 6, {}}, "no wave in this scene without zombie templates"},
        {"no_parent",
         {4, false, {kWaveZombieTemplate}, 6, {}},
         "no wave in this scene without the object \"ZombiesWaveParent\""},
        {"an_unknown_template",
         {4, true, {"Enemies/Nobody"}, 6, {}},
         "no wave in this scene without zombie templates"},
    }),
    CaseNames([](const BrokenCase& c) { return c.name; }));

}  // namespace
}  // namespace vorlane::testing
