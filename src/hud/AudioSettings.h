#pragma once
// The audio settings kept across scenes: the game's sound-effects group of the mixer, to which
// every effect source is routed, and the stored sound switch. Created from the resource
// "AudioSettings" on first use (a bare object when the resource is missing).
#include <string_view>

#include "engine/Ref.h"
#include "engine/SingleInstance.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {
class AudioSource;
}

class AudioSettings : public engine::SingleInstance<AudioSettings> {
 public:
  static constexpr std::string_view kResource = "AudioSettings";
  // The stored bool of the sound switch (default on).
  static constexpr std::string_view kSoundOnKey = "IsSoundON";

  static void Describe(engine::TypeDescription& t);
  // The settings, created on first use; null only without an engine.
  static AudioSettings* Instance();
  // 1 with the sound switch on, else 0.
  static float GetCurrentSoundVolume();

  void OnCreate() override;
  void OnRemove() override;

  // Routes the source (when there is one) to the sound-effects group and answers it.
  engine::AudioSource* SetMixerSound(engine::AudioSource* sourceForChange);

  engine::AudioMixerGroupPtr SoundMixerGroup;
  // The settings every enemy sound source copies: spatial blend, output group, play-on-awake,
  // maximum distance, roll-off mode and curve.
  engine::Ref<engine::AudioSource> sourceEnemy;
};
