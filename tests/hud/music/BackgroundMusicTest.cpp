// The background music player: the day rule, the track of each scene, the fades, the day–night
// cross-fade and the hand-over between scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "hud/AudioSettings.h"
#include "hud/music/BackgroundMusic.h"
#include "startup/state/GameManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

constexpr float kMusicFrame = 0.1f;
// The time of day is a fraction of a whole day, so noon is 12 / 24 = 0.5.
constexpr float kHour = 1.0f / 24.0f;

class BackgroundMusicTest : public EngineFixture {
 protected:
  BackgroundMusicTest() {
    // The music object and its tracks are loaded from the source tree's content folder, and the
    // game manager, which holds the clock, must exist before a music player is made.
    engine.Module<engine::Resources>().ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) / "content");
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    Frames(1);
  }
  // The shipped music object, made at this time of day.
  BackgroundMusic& Player(float timeOfDay) {
    // The clock is set first, because the player notes whether it is day or night when it is
    // created.
    manager->CurrentTimeOfDay(timeOfDay);
    engine::GameObject* object = engine.Templates().Instantiate("Prefabs/BackgroundMusic");
    return *object->GetComponent<BackgroundMusic>();
  }
  // Gives the players alive at this moment, in no order the tests rely on.
  std::vector<BackgroundMusic*> Players() { return engine::FindObjectsOfType<BackgroundMusic>(); }
  // A missing source and a source without a clip both give an empty name, which is how the tables
  // write silence.
  static std::string Track(const BackgroundMusic& player) {
    const engine::AudioSource* source = player.Source();
    return source && source->clip ? source->clip->name : "";
  }

  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
};

struct DayCase {
  const char* what;
  float time;
  StateOfDay state;
};

class BackgroundMusicDayRuleTest : public BackgroundMusicTest,
                                   public ::testing::WithParamInterface<DayCase> {};

TEST_P(BackgroundMusicDayRuleTest, day_is_only_strictly_between_seven_and_nineteen) {
  // The player is made at noon in each case, so the answer has to come from the time passed in and
  // not from the clock.
  const BackgroundMusic& player = Player(0.5f);
  EXPECT_EQ(player.GetStateOfDay(GetParam().time), GetParam().state);
}

// Both limits belong to the night. The offset of 0.0001 of a day is 8.64 s, enough to stand clear
// of float rounding while staying close to the hour.
const DayCase kDayCases[] = {
    {"midnight", 0, StateOfDay::Night},
    {"7:00 exactly", 7.0f / 24, StateOfDay::Night},
    {"just after 7:00", 7.0f / 24 + 0.0001f, StateOfDay::Day},
    {"noon", 12 * kHour, StateOfDay::Day},
    {"just before 19:00", 19.0f / 24 - 0.0001f, StateOfDay::Day},
    {"19:00 exactly", 19.0f / 24, StateOfDay::Night},
    {"the end of the day", 1, StateOfDay::Night},
};
INSTANTIATE_TEST_SUITE_P(Times, BackgroundMusicDayRuleTest, ::testing::ValuesIn(kDayCases),
                         CaseNames([](const DayCase& c) { return c.what; }));

struct TrackCase {
  const char* scene;
  float time;
  const char* track;  // empty: silence
};

class BackgroundMusicTrackTest : public BackgroundMusicTest,
                                 public ::testing::WithParamInterface<TrackCase> {};

// For a silent case the path is the bare folder, no clip is set, and the status still becomes
// play. Silence is thus a normal state of a playing player and not a failure.
TEST_P(BackgroundMusicTrackTest, the_scene_and_the_hour_choose_the_track) {
  BackgroundMusic& player = Player(GetParam().time);
  EXPECT_EQ(player.GetClipNameBackground(GetParam().scene),
            std::string("Audio/Background/") + GetParam().track);
  player.PlayMusic(GetParam().scene);
  EXPECT_EQ(Track(player), GetParam().track);
  EXPECT_EQ(player.Status(), MusicStatuc::play);
}

// Some scenes keep one track all day, as bunker_01 does at noon and at 2:00, while Level02 changes
// with the hour. Farmhouse and CarAccident are silent by day and share the night track.
const TrackCase kTrackCases[] = {
    {"Level02", 22 * kHour, "Bg_night_cementry"},
    {"Level02", 12 * kHour, "bg_nature"},
    {"bunker_01", 12 * kHour, "Bg_sandMusic"},
    {"bunker_01", 2 * kHour, "Bg_sandMusic"},
    {"CKS_floor1", 2 * kHour, "Bg_bunkerMusic"},
    {"Locations", 12 * kHour, "bg_map"},
    {"Adventurer", 23 * kHour, "Bg_country"},
    {"Farmhouse", 12 * kHour, ""},
    {"Farmhouse", 23 * kHour, "Bg_night_cementry"},
    {"level01", 12 * kHour, ""},  // names are compared case by case
    {"CarAccident", 12 * kHour, ""},
    {"CarAccident", 23 * kHour, "Bg_night_cementry"},
    {"", 12 * kHour, ""},
};
INSTANTIATE_TEST_SUITE_P(Scenes, BackgroundMusicTrackTest, ::testing::ValuesIn(kTrackCases),
                         CaseNames([](const TrackCase& c) {
                           // The scene name alone would repeat, and gtest needs a different name
                           // for each case, so the half of the day is added by the same 7 to 19
                           // rule.
                           return std::string(c.scene) +
                                  (c.time < 19 * kHour && c.time > 7 * kHour ? " day" : " night");
                         }));

TEST_F(BackgroundMusicTest, a_new_player_is_named_kept_routed_to_the_music_group_and_waits) {
  // PlayMusic is not called here, so everything checked below comes from creation alone, including
  // the audio source.
  BackgroundMusic& player = Player(12 * kHour);
  EXPECT_EQ(player.gameObject().Name(), "BackgroundMusic");
  EXPECT_EQ(player.Status(), MusicStatuc::stop);
  EXPECT_EQ(player.StateOnCreate(), StateOfDay::Day);
  ASSERT_NE(player.Source(), nullptr);
  EXPECT_EQ(player.Source()->outputAudioMixerGroup, AudioSettings::Instance()->MusicMixerGroup);
  EXPECT_FALSE(player.Source()->IsPlaying());
}

TEST_F(BackgroundMusicTest, the_track_rises_linearly_over_seven_seconds_and_stays_full) {
  BackgroundMusic& player = Player(12 * kHour);
  player.PlayMusic("Level01");
  engine::AudioSource& source = *player.Source();
  EXPECT_TRUE(source.IsPlaying());
  Frames(35, kMusicFrame);  // 3.5 s, after the first step's sixtieth
  EXPECT_NEAR(source.volume, 0.5f, 0.01f);
  // 75 frames make 7.5 s, past the end of the seven second rise.
  Frames(40, kMusicFrame);
  EXPECT_FLOAT_EQ(source.volume, 1);
  source.volume = 0.3f;  // a silenced popup keeps its volume once the rise is over
  Frames(5, kMusicFrame);
  EXPECT_FLOAT_EQ(source.volume, 0.3f);
}

TEST_F(BackgroundMusicTest, a_player_plays_the_first_scene_only) {
  BackgroundMusic& player = Player(12 * kHour);
  // An empty scene is enough, since the point is what the first player does. It survives the load,
  // which is why the reference can still be used afterwards, and it keeps both its scene name and
  // its track.
  engine.Scenes().RegisterDocument("bunker_01", engine::Json{{"objects", engine::Json::array()}});
  player.PlayMusic("Level01");
  engine.Scenes().LoadScene("bunker_01");
  EXPECT_EQ(player.SceneName(), "Level01");
  EXPECT_EQ(Track(player), "bg_nature");
}

// The clock passes 19:00 in Level01: the day track fades out over 5 s from where it stood while
// a copy fades the night track in over 7 s; the old player is then gone.
TEST_F(BackgroundMusicTest, passing_nineteen_hours_cross_fades_to_the_night_track) {
  BackgroundMusic& day = Player(17 * kHour);
  day.PlayMusic("Level01");
  // Eight seconds complete the rise, so the fade below starts from full volume and its numbers are
  // simple.
  Frames(80, kMusicFrame);
  engine::AudioSource& daySource = *day.Source();
  ASSERT_FLOAT_EQ(daySource.volume, 1);
  // Remembered so that the test counts just the unload asked for by the fade, whatever was
  // requested before.
  const int unloads = engine.Module<engine::Resources>().UnloadRequests();

  manager->CurrentTimeOfDay(19 * kHour + 0.0001f);
  // One frame is enough for the player to notice the hour, make the copy and start both fades.
  Frames(1, kMusicFrame);
  std::vector<BackgroundMusic*> players = Players();
  ASSERT_EQ(players.size(), 2u);
  // The search promises no order, so the new player is the one that is not the old one.
  BackgroundMusic* night = players[0] == &day ? players[1] : players[0];
  EXPECT_EQ(day.Status(), MusicStatuc::fade);
  EXPECT_EQ(night->Status(), MusicStatuc::play);
  EXPECT_EQ(night->StateOnCreate(), StateOfDay::Night);
  EXPECT_EQ(night->SceneName(), "Level01");
  EXPECT_EQ(night->gameObject().Name(), "BackgroundMusic");
  EXPECT_EQ(Track(*night), "Bg_night_cementry");
  EXPECT_EQ(night->Source()->outputAudioMixerGroup, AudioSettings::Instance()->MusicMixerGroup);

  // Volumes after each second (both routines took the crossing frame's step at once): the old
  // one falls by a fifth a second, the new one rises by a seventh.
  const engine::AudioSource& nightSource = *night->Source();
  // The extra 0.1 is the crossing frame. After one second the old volume is 1 - 1.1 / 5 = 0.78 and
  // the new one 1.1 / 7, about 0.157.
  for (int second = 1; second <= 4; ++second) {
    Frames(10, kMusicFrame);
    EXPECT_NEAR(daySource.volume, 1 - (second + 0.1f) / 5.0f, 0.01f) << second << " s";
    EXPECT_NEAR(nightSource.volume, (second + 0.1f) / 7.0f, 0.01f) << second << " s";
  }
  // Unloading is asked for when the old player goes, not while its track is still fading.
  EXPECT_EQ(engine.Module<engine::Resources>().UnloadRequests(), unloads);
  Frames(8, kMusicFrame);
  EXPECT_EQ(Players().size(), 2u) << "still fading at 4.9 s";
  // Brings the fade to about 5.2 s, past its end. The day player and its source are destroyed by
  // now, so neither reference may be used from here on.
  Frames(3, kMusicFrame);
  players = Players();
  ASSERT_EQ(players.size(), 1u) << "the day player removed itself";
  EXPECT_EQ(players[0], night);
  EXPECT_EQ(engine.Module<engine::Resources>().UnloadRequests(), unloads + 1);
  // Two more seconds bring the night track to about 7.2 s, past the end of its own rise.
  Frames(20, kMusicFrame);
  EXPECT_FLOAT_EQ(nightSource.volume, 1);
}

TEST_F(BackgroundMusicTest, a_player_already_fading_out_makes_no_copy_when_the_day_turns) {
  BackgroundMusic& player = Player(12 * kHour);
  player.PlayMusic("Level01");
  Frames(80, kMusicFrame);
  // The fade is started before the clock passes 19:00, so the player is already on its way out
  // when the day turns. After 1 s the volume is 1 - 1 / 5 = 0.8, and after 5.5 s the player is
  // gone with no successor.
  player.FadeMusic();
  manager->CurrentTimeOfDay(20 * kHour);
  Frames(10, kMusicFrame);
  EXPECT_EQ(Players().size(), 1u);
  EXPECT_NEAR(player.Source()->volume, 0.8f, 0.025f);
  Frames(45, kMusicFrame);
  EXPECT_TRUE(Players().empty());
}

// Scenes carrying the shipped music object: leaving one fades its track out over 5 s while the
// next scene's player fades its own in.
TEST_F(BackgroundMusicTest, a_scene_switch_fades_the_old_track_while_the_new_one_starts) {
  const engine::Json withMusic{{"objects", engine::Json::array({{{"template", "Prefabs/BackgroundMusic"}}})}};
  engine.Scenes().RegisterDocument("Level01", withMusic);
  engine.Scenes().RegisterDocument("bunker_01", withMusic);
  manager->CurrentTimeOfDay(12 * kHour);
  // Loading a scene would otherwise remove the manager, and the players of both scenes need its
  // clock.
  engine::KeepAcrossScenes(manager->gameObject());
  // PlayMusic is not called in this test: the player that comes with a scene starts that scene's
  // track by itself.
  engine.Scenes().LoadScene("Level01");
  Frames(80, kMusicFrame);
  ASSERT_EQ(Players().size(), 1u);
  BackgroundMusic* home = Players()[0];
  EXPECT_EQ(Track(*home), "bg_nature");
  EXPECT_FLOAT_EQ(home->Source()->volume, 1);

  // The checks follow without a frame in between, so the old player has to start its fade, and the
  // new one its track, during the load itself.
  engine.Scenes().LoadScene("bunker_01");
  std::vector<BackgroundMusic*> players = Players();
  ASSERT_EQ(players.size(), 2u) << "the home player is kept while it fades";
  BackgroundMusic* bunker = players[0] == home ? players[1] : players[0];
  EXPECT_EQ(home->Status(), MusicStatuc::fade);
  EXPECT_EQ(bunker->SceneName(), "bunker_01");
  EXPECT_EQ(Track(*bunker), "Bg_sandMusic");
  Frames(25, kMusicFrame);
  // Both fades have run for 2.5 s: the old one is at 1 - 2.5 / 5 = 0.5 and the new one at 2.5 / 7,
  // about 0.357.
  EXPECT_NEAR(home->Source()->volume, 0.5f, 0.025f);
  EXPECT_NEAR(bunker->Source()->volume, 2.5f / 7, 0.02f);
  // Makes 5.1 s in all, just past the old player's five second fade, so the new scene's player
  // remains alone.
  Frames(26, kMusicFrame);
  players = Players();
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0], bunker);
  EXPECT_EQ(bunker->Status(), MusicStatuc::play);
}

}  // namespace
}  // namespace vorlane::testing
