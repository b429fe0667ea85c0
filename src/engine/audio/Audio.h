#pragma once
// The engine's audio: the back end sounds go to (a recording one unless replaced), the mixers
// by name, the listener's pause and one-shot sounds at a point. Per engine:
// engine.Module<engine::Audio>().
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

class Audio : public EngineModule {
 public:
  explicit Audio(Engine& engine);
  static Audio* Current();

  AudioBackend& Backend() { return *backend_; }
  void UseBackend(std::unique_ptr<AudioBackend> backend);
  // The recording back end, or null when another one is in use.
  RecordingAudioBackend* Recorder() { return recorder_; }

  // Created on first use: from the resource <name>.mixer.json when there is one, else empty.
  //   {"groups": [{"name": "Sound", "parent": "Master"}, {"name": "Music"}],
  //    "exposed": [{"name": "VolumeSound", "group": "Sound", "default": 0}]}
  AudioMixer& Mixer(std::string_view name);
  // "Mixer/Group" (loading the mixer if needed); a bare group name is looked up in the mixers
  // already made. Null when unknown.
  AudioMixerGroupPtr FindGroup(std::string_view path);

  // Plays the clip once at a point from a temporary object "One shot audio", removed when
  // the clip ends. A null clip does nothing.
  void PlayClipAtPoint(const AudioClipPtr& clip, const glm::vec3& position, float volume = 1);

  bool Paused() const { return paused_; }
  void Paused(bool paused) { paused_ = paused; }

  void Submit(AudioEvent event);

 private:
  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  RecordingAudioBackend* recorder_ = nullptr;
  std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> mixers_;
  bool paused_ = false;
};

}  // namespace engine
