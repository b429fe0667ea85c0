#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "hud/AudioSettings.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

class AudioSettingsTest : public EngineFixture {
 protected:
  platform::fakes::PlatformTestServices services;
};

TEST_F(AudioSettingsTest, the_settings_come_from_their_resource_on_first_use_and_stay_across_scenes) {
  engine.Module<engine::Audio>().Mixer("Mixer").AddGroup("Sound");
  engine.Templates().RegisterDocument("AudioSettings",
                                      engine::Json::parse(R"({"object": {"name": "AudioSettings",
                                         "components": [{"type": "AudioSettings",
                                                         "fields": {"SoundMixerGroup": "Mixer/Sound"}}]}})"));
  AudioSettings* settings = AudioSettings::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(AudioSettings::Instance(), settings) << "made once";
  ASSERT_TRUE(settings->SoundMixerGroup);
  EXPECT_EQ(settings->SoundMixerGroup->name, "Sound");
  EXPECT_TRUE(settings->gameObject().KeptAcrossScenes());

  auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
  EXPECT_EQ(settings->SetMixerSound(source), source);
  EXPECT_EQ(source->outputAudioMixerGroup, settings->SoundMixerGroup);
  EXPECT_EQ(settings->SetMixerSound(nullptr), nullptr);
}

TEST_F(AudioSettingsTest, without_the_resource_a_bare_settings_object_is_made) {
  AudioSettings* settings = AudioSettings::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->SoundMixerGroup);
  EXPECT_EQ(AudioSettings::Instance(), settings);
}

TEST_F(AudioSettingsTest, the_sound_volume_follows_the_stored_switch) {
  EXPECT_FLOAT_EQ(AudioSettings::GetCurrentSoundVolume(), 1);
  PlayerPrefsX::SetBool("IsSoundON", false);
  EXPECT_FLOAT_EQ(AudioSettings::GetCurrentSoundVolume(), 0);
}

}  // namespace
}  // namespace vorlane::testing
