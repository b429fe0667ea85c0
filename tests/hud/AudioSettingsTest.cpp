/*
 * Checks how the shared audio settings object comes into being and how its sound and music
 * switches reach the mixer and the stored preferences. The fixture supplies the engine and the
 * captured log; a test either points the engine at the shipped content or leaves it out to reach
 * the fallback. Plain tests cover creation, routing and the one-shot volumes, while a table of
 * cases drives each switch action and then compares the mixer parameter and the stored key.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "hud/AudioSettings.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

class AudioSettingsTest : public EngineFixture {
 protected:
  // Must run before the first AudioSettings::Instance() of a test, since the object is made once
  // and then handed out again.
  void UseShippedContent() {
    engine.Module<engine::Resources>().ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) / "content");
  }
  // Gives a copy of the error lines logged so far; lines of other levels are left out and later
  // ones do not appear in it.
  std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const auto& [level, line] : services.LogLines().Lines()) {
      if (level == platform::LogLevel::Error) errors.push_back(line);
    }
    return errors;
  }
  // The engine's own mixer, fetched by name on each call, which the tests compare with the one the
  // settings hold.
  engine::AudioMixer& GameMixer() { return engine.Module<engine::Audio>().Mixer("AudioMixer"); }

  // Belongs to the fixture object, which the test framework makes anew for each test.
  platform::fakes::PlatformTestServices services;
};

TEST_F(AudioSettingsTest, the_shipped_settings_come_once_from_their_resource_with_the_mixer_and_its_groups) {
  UseShippedContent();
  AudioSettings* settings = AudioSettings::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(AudioSettings::Instance(), settings) << "made once";
  EXPECT_EQ(settings->gameObject().Name(), "AudioSettings");
  EXPECT_TRUE(settings->gameObject().KeptAcrossScenes());
  ASSERT_EQ(settings->AudioMixer, &GameMixer());
  // Asserted, not expected, because the next lines dereference the groups.
  ASSERT_TRUE(settings->SoundMixerGroup && settings->MusicMixerGroup && settings->MasterMixerGroup);
  EXPECT_EQ(settings->SoundMixerGroup->name, "Sound");
  EXPECT_EQ(settings->MusicMixerGroup->name, "Music");
  EXPECT_EQ(settings->MasterMixerGroup, GameMixer().Master());
  // GetFloat gives an optional, so this proves that the mixer has the parameter, whatever its
  // level.
  EXPECT_TRUE(GameMixer().GetFloat("VolumeSound").has_value());
  EXPECT_TRUE(GameMixer().GetFloat("VolumeMusic").has_value());
  ASSERT_TRUE(settings->sourceEnemy) << "the enemies' template source";
  EXPECT_EQ(settings->sourceEnemy->outputAudioMixerGroup, settings->SoundMixerGroup);
  EXPECT_FALSE(settings->sourceEnemy->playOnAwake);
  EXPECT_FLOAT_EQ(settings->sourceEnemy->spatialBlend, 1);
}

TEST_F(AudioSettingsTest, sources_go_to_the_effects_or_the_music_group_and_no_source_passes_through) {
  UseShippedContent();
  AudioSettings* settings = AudioSettings::Instance();
  auto* effect = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
  auto* music = engine::GameObject::Create("Radio")->AddComponent<engine::AudioSource>();
  // The setter returns the source it was given, so a call can be wrapped around an expression;
  // null comes back as null.
  EXPECT_EQ(settings->SetMixerSound(effect), effect);
  EXPECT_EQ(settings->SetMixerMusic(music), music);
  EXPECT_EQ(effect->outputAudioMixerGroup, settings->SoundMixerGroup);
  EXPECT_EQ(music->outputAudioMixerGroup, settings->MusicMixerGroup);
  EXPECT_EQ(settings->SetMixerSound(nullptr), nullptr);
  EXPECT_EQ(settings->SetMixerMusic(nullptr), nullptr);
}

TEST_F(AudioSettingsTest, without_the_resource_an_error_names_it_and_the_switches_drive_the_engine_mixer) {
  AudioSettings* settings = AudioSettings::Instance();
  // Taken right after the first Instance(), so the single expected error belongs to the creation.
  const std::vector<std::string> errors = Errors();

  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(AudioSettings::Instance(), settings);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'AudioSettings'"), std::string::npos) << errors[0];
  // Even without the resource the settings hold the engine's mixer and both groups, so the
  // switches below still work.
  EXPECT_EQ(settings->AudioMixer, &GameMixer());
  ASSERT_TRUE(settings->SoundMixerGroup && settings->MusicMixerGroup);

  // Nothing is stored for sound yet, which counts as on and gives 0 dB; switching the music off
  // gives -80 dB.
  settings->ApplyVolumeSound();
  settings->MusicTurnOff();
  EXPECT_EQ(GameMixer().GetFloat("VolumeSound"), 0.0f);
  EXPECT_EQ(GameMixer().GetFloat("VolumeMusic"), -80.0f);
  // The fallback is true, so false can come only from a stored value.
  EXPECT_FALSE(PlayerPrefsX::GetBool("IsMusicON", true));
}

TEST_F(AudioSettingsTest, a_resource_without_settings_on_it_is_an_error_and_no_second_object_stays) {
  // The template exists and has the right name but carries no AudioSettings component, unlike the
  // case above where there is no template.
  engine.Templates().RegisterDocument("AudioSettings",
                                      engine::Json::parse(R"({"object": {"name": "AudioSettings"}})"));
  AudioSettings* settings = AudioSettings::Instance();
  const std::vector<std::string> errors = Errors();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(errors.size(), 1u);
  // The count is taken a frame later, so it shows what stays and not what exists for a moment
  // during creation.
  Frames(1);
  EXPECT_EQ(engine.FindObjectsOfType<AudioSettings>(true).size(), 1u);
  settings->SoundTurnOff();
  EXPECT_EQ(GameMixer().GetFloat("VolumeSound"), -80.0f);
}

// One switch action with the stored state before it and the mixer level and stored state expected
// after it.
struct SwitchCase {
  const char* what;
  std::function<void(AudioSettings&)> act;
  std::optional<bool> storedBefore;  // under the case's key; none: a fresh install
  const char* key;
  const char* parameter;
  float db;
  bool storedAfter;
};

class AudioSettingsSwitchTest : public AudioSettingsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioSettingsSwitchTest, sets_the_mixer_volume_and_stores_the_switch) {
  const SwitchCase& c = GetParam();
  UseShippedContent();
  // Written before the settings are made and the action runs, so both meet the earlier state. With
  // nullopt the key stays absent.
  if (c.storedBefore) PlayerPrefsX::SetBool(c.key, *c.storedBefore);
  c.act(*AudioSettings::Instance());
  EXPECT_EQ(GameMixer().GetFloat(c.parameter), c.db);
  EXPECT_TRUE(GP_PlayerPrefs::HasKey(c.key));
  // The fallback is the opposite of the expected value, so a missing key cannot pass: sound_off
  // expects false and asks with true.
  EXPECT_EQ(PlayerPrefsX::GetBool(c.key, !c.storedAfter), c.storedAfter);
}

// Off is -80 dB for both parameters, but on is 0 dB for sound and -10 dB for music. The two "on"
// cases start from a stored false, so the true afterwards must have been written by the action.
// Applying on a fresh install also stores true: applying_music_on_a_fresh_install starts without
// IsMusicON and ends with -10 dB and the key set.
const SwitchCase kSwitchCases[] = {
    {"sound_on", [](AudioSettings& a) { a.SoundTurnOn(); }, false, "IsSoundON", "VolumeSound", 0, true},
    {"sound_off", [](AudioSettings& a) { a.SoundTurnOff(); }, std::nullopt, "IsSoundON", "VolumeSound", -80,
     false},
    {"music_on", [](AudioSettings& a) { a.MusicTurnOn(); }, false, "IsMusicON", "VolumeMusic", -10, true},
    {"music_off", [](AudioSettings& a) { a.MusicTurnOff(); }, std::nullopt, "IsMusicON", "VolumeMusic", -80,
     false},
    {"applying_sound_on_a_fresh_install", [](AudioSettings& a) { a.ApplyVolumeSound(); }, std::nullopt,
     "IsSoundON", "VolumeSound", 0, true},
    {"applying_sound_stored_off", [](AudioSettings& a) { a.ApplyVolumeSound(); }, false, "IsSoundON",
     "VolumeSound", -80, false},
    {"applying_sound_stored_on", [](AudioSettings& a) { a.ApplyVolumeSound(); }, true, "IsSoundON",
     "VolumeSound", 0, true},
    {"applying_music_on_a_fresh_install", [](AudioSettings& a) { a.ApplyVolumeMusic(); }, std::nullopt,
     "IsMusicON", "VolumeMusic", -10, true},
    {"applying_music_stored_off", [](AudioSettings& a) { a.ApplyVolumeMusic(); }, false, "IsMusicON",
     "VolumeMusic", -80, false},
    {"applying_music_stored_on", [](AudioSettings& a) { a.ApplyVolumeMusic(); }, true, "IsMusicON",
     "VolumeMusic", -10, true},
};

INSTANTIATE_TEST_SUITE_P(Switches, AudioSettingsSwitchTest, ::testing::ValuesIn(kSwitchCases),
                         CaseNames([](const SwitchCase& c) { return c.what; }));

TEST_F(AudioSettingsTest, the_one_shot_volumes_follow_the_stored_switches_and_default_to_on) {
  // These are plain factors of 1 or 0, not decibels, and are asked for here without making the
  // settings object first. With IsSoundON stored false, sound gives 0 while music stays at 1, as
  // each follows its own key.
  EXPECT_FLOAT_EQ(AudioSettings::GetCurrentSoundVolume(), 1);
  EXPECT_FLOAT_EQ(AudioSettings::GetCurrentMusicVolume(), 1);
  PlayerPrefsX::SetBool("IsSoundON", false);
  EXPECT_FLOAT_EQ(AudioSettings::GetCurrentSoundVolume(), 0);
  EXPECT_FLOAT_EQ(AudioSettings::GetCurrentMusicVolume(), 1);
  PlayerPrefsX::SetBool("IsMusicON", false);
  EXPECT_FLOAT_EQ(AudioSettings::GetCurrentMusicVolume(), 0);
}

}  // namespace
}  // namespace vorlane::testing
