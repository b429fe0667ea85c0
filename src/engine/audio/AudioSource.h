#pragma once
// A sound source on an object: a clip, volume, pitch, loop, play-on-start, spatial settings and
// an output mixer group. Playing runs on the engine's unscaled clock: a source stops playing
// when its clip's length (over the pitch) has passed, unless it loops.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

enum class AudioRolloffMode : int32_t { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Component {
 public:
  static void Describe(TypeDescription& t);

  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  float spatialBlend = 0;  // 0: flat, 1: fully placed in the world
  float minDistance = 1;
  float maxDistance = 500;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  AnimationCurve customRolloffCurve;  // volume over the share of the maximum distance
  int32_t priority = 128;
  AudioMixerGroupPtr outputAudioMixerGroup;

  void Play();
  void Stop();
  void PlayOneShot(const AudioClipPtr& shot, float volumeScale = 1);
  bool IsPlaying() const;
  // Seconds into the clip; 0 when stopped.
  float Time() const;

  void OnActivate() override;
  void OnDeactivate() override;

  // Used by Audio::PlayClipAtPoint.
  void PlayAs(AudioEventKind kind);

 private:
  AudioEvent MakeEvent(AudioEventKind kind, const AudioClip* sounding, float volumeScale) const;
  double Now() const;
  static double Duration(const AudioClip& clip, float pitch);

  bool playing_ = false;
  double started_at_ = 0;
  double one_shots_end_ = 0;
};

// In documents the output group is "Mixer/Group" or a bare group name.
template <>
struct FieldCodec<AudioMixerGroupPtr> {
  static bool Read(const Json& j, AudioMixerGroupPtr& out, ReferenceResolver& r);
  static Json Write(const AudioMixerGroupPtr& group, ReferenceResolver& r);
};

}  // namespace engine
