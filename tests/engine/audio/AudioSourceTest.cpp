/*
 * Plays a registered clip through an audio source and checks two results: whether the source still
 * reports playing, and which events the recording backend has logged. The shared fixture supplies
 * a 1.5 s clip already set on a source. A test changes pitch, loop, volume or routing, starts the
 * sound and then advances the engine in 0.25 s frames, so play time follows the simulated clock
 * and not real waiting. Settings have to be in place before the play call, because the recorded
 * volume and group are read from the event that call logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

// The clip is registered before it is loaded, and its 1.5 s length is the number the frame counts
// in the tests are built on: six frames of 0.25 s use it up. The recorder lists the clip as "Hit",
// the last part of its resource path.
class AudioSourceTest : public EngineFixture {
 protected:
  AudioSourceTest() {
    auto& resources = engine.Module<engine::Resources>();
    resources.RegisterClip("Audio/Hit", 1.5f);
    clip = resources.LoadClip("Audio/Hit");
    source = engine.CreateObject("Speaker")->AddComponent<engine::AudioSource>();
    source->clip = clip;
  }
  // Relies on the audio module running on a recording backend, because the returned pointer is
  // dereferenced directly.
  engine::RecordingAudioBackend& Recorder() { return *engine.Module<engine::Audio>().Recorder(); }

  engine::AudioClipPtr clip;
  engine::AudioSource* source = nullptr;
};

struct PlayCase {
  float pitch;
  bool loop;
  // Both times are inclusive and compared after a frame has run; a sample between them would go
  // unchecked, so the cases keep them one 0.25 s step apart.
  float stillPlayingAt;
  float stoppedAt;  // negative: never
};

class AudioPlayTimeTest : public AudioSourceTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AudioPlayTimeTest, is_playing_ends_when_the_clip_length_over_the_pitch_has_passed) {
  const PlayCase& c = GetParam();
  source->pitch = c.pitch;
  source->loop = c.loop;
  source->Play();
  float elapsed = 0;
  // Runs 24 frames. 0.25 has an exact binary form, so the sum carries no rounding error and the
  // comparisons with the case times are exact.
  while (elapsed < 6) {
    Frames(1, 0.25f);
    elapsed += 0.25f;
    if (elapsed <= c.stillPlayingAt) {
      EXPECT_TRUE(source->IsPlaying()) << "at " << elapsed << " s, pitch " << c.pitch;
    }
    if (c.stoppedAt >= 0 && elapsed >= c.stoppedAt) {
      EXPECT_FALSE(source->IsPlaying()) << "at " << elapsed << " s, pitch " << c.pitch;
    }
  }
}

// The end is 1.5 s divided by the pitch: 0.75 s at pitch 2 and 3 s at pitch 0.5, with the sample
// one frame earlier still playing. The looping case must play through the full 6 s, and its -1
// turns the stop check off.
INSTANTIATE_TEST_SUITE_P(Cases, AudioPlayTimeTest,
                         ::testing::ValuesIn(std::vector<PlayCase>{
                             {1, false, 1.25f, 1.5f},
                             {2, false, 0.5f, 0.75f},
                             {0.5f, false, 2.75f, 3.0f},
                             {1, true, 6, -1},
                         }),
                         ::vorlane::testing::CaseNames([](const PlayCase& c) {
                           // The suffix keeps the looping case apart from the plain one at pitch
                           // 1, since GoogleTest needs distinct case names.
                           return "pitch " + ::testing::PrintToString(c.pitch) + (c.loop ? " looping" : "");
                         }));

TEST_F(AudioSourceTest, the_clip_plays_on_unscaled_time_while_the_game_is_paused) {
  engine.Time().TimeScale(0);
  source->Play();
  // Five frames reach 1.25 s and the sixth reaches 1.5 s, even though scaled time stands still.
  Frames(5, 0.25f);
  EXPECT_TRUE(source->IsPlaying());
  Frames(1, 0.25f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, stop_ends_playing_at_once_and_is_recorded) {
  source->Play();
  source->Stop();

  EXPECT_FALSE(source->IsPlaying());
  ASSERT_EQ(Recorder().Events().size(), 2u);
  EXPECT_EQ(Recorder().Events()[0].kind, engine::AudioEventKind::Play);
  EXPECT_EQ(Recorder().Events()[1].kind, engine::AudioEventKind::Stop);
}

// The one-shot lasts 0.5 s, so two frames end it; the source's own 1.5 s clip plays no part.
TEST_F(AudioSourceTest, a_one_shot_keeps_the_source_playing_for_its_own_length) {
  engine.Module<engine::Resources>().RegisterClip("Audio/Click", 0.5f);
  source->PlayOneShot(engine.Module<engine::Resources>().LoadClip("Audio/Click"), 0.5f);

  EXPECT_TRUE(source->IsPlaying());
  Frames(2, 0.25f);
  EXPECT_FALSE(source->IsPlaying());
  ASSERT_EQ(Recorder().EventsOf("Click").size(), 1u);
  EXPECT_FLOAT_EQ(Recorder().EventsOf("Click")[0].volume, 0.5f);
}

TEST_F(AudioSourceTest, play_on_start_plays_when_the_object_becomes_active_and_deactivation_stops_it) {
  engine::GameObject* holder = engine.CreateObject("Music");
  // Deactivated before the component is added, so that the clip and loop are set by the time
  // activation starts the sound.
  holder->SetActive(false);
  auto* music = holder->AddComponent<engine::AudioSource>();
  music->clip = clip;
  music->loop = true;
  holder->SetActive(true);
  EXPECT_TRUE(music->IsPlaying());
  holder->SetActive(false);
  EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioSourceTest, the_output_group_and_exposed_mixer_volumes_shape_the_recorded_volume) {
  auto& mixer = engine.Module<engine::Audio>().Mixer("Main");
  mixer.ExposeParameter("VolumeSound", "Sound", 0);
  mixer.ExposeParameter("VolumeMusic", "Music", 0);
  source->outputAudioMixerGroup = mixer.FindGroup("Sound");
  source->volume = 0.8f;

  source->Play();
  // The first event keeps the 0.8 it was logged with; only the second play sees the new level.
  // Read as decibels, -80 would still leave a factor of 0.0001, which EXPECT_FLOAT_EQ does not
  // accept as 0, so this level has to mute completely.
  ASSERT_TRUE(mixer.SetFloat("VolumeSound", -80));
  source->Play();
  // Setting a name that was not exposed reports false and does not create it, as the empty
  // GetFloat below confirms.
  EXPECT_FALSE(mixer.SetFloat("VolumeVoice", 0));

  ASSERT_EQ(Recorder().EventsOf("Hit").size(), 2u);
  EXPECT_FLOAT_EQ(Recorder().EventsOf("Hit")[0].volume, 0.8f);
  EXPECT_EQ(Recorder().EventsOf("Hit")[0].group, "Sound");
  EXPECT_FLOAT_EQ(Recorder().EventsOf("Hit")[1].volume, 0.0f);
  EXPECT_EQ(mixer.GetFloat("VolumeSound"), -80.0f);
  EXPECT_EQ(mixer.GetFloat("VolumeMusic"), 0.0f);
  EXPECT_FALSE(mixer.GetFloat("VolumeVoice").has_value());
}

TEST_F(AudioSourceTest, a_mixer_defined_in_content_is_made_when_a_document_names_its_group) {
  // The content root must be set before the template is instantiated, because the -5 of
  // VolumeMusic and the Sound parent of Steps are not set anywhere in the test.
  engine.Module<engine::Resources>().ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) /
                                                 "tests/engine/data");
  engine.Templates().RegisterDocument("AudioSettings", engine::Json::parse(R"({"object": {"components": [
    {"type": "AudioSource", "fields": {"output": "AudioMixer/Steps", "clip": "Audio/Hit", "playOnAwake": false}}]}})"));

  engine::GameObject* settings = engine.Templates().Instantiate("AudioSettings");
  ASSERT_NE(settings, nullptr);
  auto* routed = settings->GetComponent<engine::AudioSource>();
  ASSERT_NE(routed->outputAudioMixerGroup, nullptr);
  EXPECT_EQ(routed->outputAudioMixerGroup->parent->name, "Sound");
  auto& mixer = engine.Module<engine::Audio>().Mixer("AudioMixer");
  EXPECT_EQ(mixer.GetFloat("VolumeMusic"), -5.0f);
  mixer.SetFloat("VolumeSound", -80);
  routed->Play();
  EXPECT_FLOAT_EQ(Recorder().Events().back().volume, 0.0f) << "the parent group's volume reaches it";
}

TEST_F(AudioSourceTest, play_at_point_sounds_from_a_temporary_object_removed_after_the_clip) {
  engine.Module<engine::Audio>().PlayClipAtPoint(clip, {1, 2, 3}, 0.5f);
  engine::GameObject* holder = engine::GameObject::Find("One shot audio");
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(Recorder().Events().size(), 1u);
  EXPECT_EQ(Recorder().Events()[0].kind, engine::AudioEventKind::PlayAtPoint);
  EXPECT_EQ(Recorder().Events()[0].position, glm::vec3(1, 2, 3));

  // Seven frames make 1.75 s, one frame more than the clip needs.
  Frames(7, 0.25f);
  EXPECT_EQ(engine::GameObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioSourceTest, a_source_without_a_clip_does_not_play) {
  // Clears the clip set by the fixture; Play then logs no event at all.
  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(Recorder().Events().empty());
}

}  // namespace
}  // namespace vorlane::testing
