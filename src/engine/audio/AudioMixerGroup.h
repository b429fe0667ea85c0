#pragma once
// A group of a mixer that sources send their output to ("Master", "Sound", "Music").
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

struct AudioMixerGroup {
  std::string name;
  AudioMixer* mixer = nullptr;  // owned by the engine's audio, alive as long as the engine
  std::shared_ptr<AudioMixerGroup> parent;
  float volumeDb = 0;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

}  // namespace engine
