#pragma once
// The audio settings kept across scenes: the game's mixer with its effects, music and master
// groups, to which every source is routed, and the stored sound and music switches, applied as
// the mixer's volumes. Created from the resource "AudioSettings" on first use; without it, an
// error line and settings on the engine's own "AudioMixer".
#include <string_view>

#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

class AudioSettings : public engine::SingleInstance<AudioSettings> {
 public:
  static constexpr std::string_view kResource = "AudioSettings";
  // The mixer used when the resource is missing, with the groups and parameters below.
  static constexpr std::string_view kFallbackMixer = "AudioMixer";

  // Exposed mixer parameters, in dB, and the stored switches (bools, default on).
  static constexpr std::string_view PARAM_VOLUME_SOUND = "VolumeSound";
  static constexpr std::string_view PARAM_IS_SOUND_ON = "IsSoundON";
  static constexpr float NORMAL_Db_Sound = 0;
  static constexpr std::string_view PARAM_VOLUME_MUSIC = "VolumeMusic";
  static constexpr std::string_view PARAM_IS_MUSIC_ON = "IsMusicON";
  static constexpr float NORMAL_Db_Music = -10;
  static constexpr float MIN_Db = -80;
  static constexpr float MAX_Db = 20;

  static void Describe(engine::TypeDescription& t);
  // The settings, created on first use; null only without an engine.
  static AudioSettings* Instance();
  // 1 with the switch on, else 0: the volume of sounds played once outside the mixer.
  static float GetCurrentSoundVolume();
  static float GetCurrentMusicVolume();

  void OnCreate() override;
  void OnRemove() override;

  // Route the source (when there is one) to the effects or the music group and answer it.
  engine::AudioSource* SetMixerSound(engine::AudioSource* sourceForChange);
  engine::AudioSource* SetMixerMusic(engine::AudioSource* sourceForChange);

  // Set the group's volume and store the switch at once.
  void SoundTurnOn();
  void SoundTurnOff();
  void MusicTurnOn();
  void MusicTurnOff();
  // The stored switch (default on) to the mixer, written back, so both keys exist afterwards.
  void ApplyVolumeSound();
  void ApplyVolumeMusic();

  // The settings every enemy sound source copies: spatial blend, output group, play-on-awake,
  // maximum distance, roll-off mode and curve.
  engine::Ref<engine::AudioSource> sourceEnemy;
  engine::AudioMixer* AudioMixer = nullptr;
  engine::AudioMixerGroupPtr SoundMixerGroup;
  engine::AudioMixerGroupPtr MusicMixerGroup;
  engine::AudioMixerGroupPtr MasterMixerGroup;

 private:
  // Settings on the engine's mixer, for a missing or broken resource.
  static AudioSettings& MakeFallback();
  void UseFallbackMixer();
  void SetVolume(std::string_view parameter, float db);
};
