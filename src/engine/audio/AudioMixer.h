#pragma once
// A mixer: a tree of groups under "Master" and parameters exposed by name, each driving the
// volume (in decibels) of one group. The game exposes "VolumeSound" and "VolumeMusic".
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer {
 public:
  explicit AudioMixer(std::string name);

  const std::string& Name() const { return name_; }
  const AudioMixerGroupPtr& Master() const { return master_; }
  // A new group under `parent` (the master when empty or unknown); an existing name gives the
  // existing group.
  AudioMixerGroupPtr AddGroup(std::string_view name, std::string_view parent = {});
  AudioMixerGroupPtr FindGroup(std::string_view name) const;
  // Groups whose path from the master ("Master/Sound") contains `subPath`.
  std::vector<AudioMixerGroupPtr> FindMatchingGroups(std::string_view subPath) const;

  void ExposeParameter(std::string_view parameter, std::string_view group, float defaultDb = 0);
  // False (nothing changes) for a parameter that is not exposed.
  bool SetFloat(std::string_view parameter, float valueDb);
  std::optional<float> GetFloat(std::string_view parameter) const;
  // Back to its default.
  bool ClearFloat(std::string_view parameter);

  // The linear gain of a group: its and its parents' volumes.
  static float Gain(const AudioMixerGroupPtr& group);

 private:
  struct Exposed {
    AudioMixerGroupPtr group;
    float defaultDb;
  };
  std::string PathOf(const AudioMixerGroupPtr& group) const;

  std::string name_;
  AudioMixerGroupPtr master_;
  std::vector<AudioMixerGroupPtr> groups_;
  std::map<std::string, Exposed, std::less<>> exposed_;
};

// In documents a mixer is its name (made or loaded by the engine's audio on first use), or null.
template <>
struct FieldCodec<AudioMixer*> {
  static constexpr ResourceKind kResource = ResourceKind::Mixer;
  static bool Read(const Json& j, AudioMixer*& out, ReferenceResolver& r);
  static Json Write(AudioMixer* const& mixer, ReferenceResolver& r);
};

}  // namespace engine
