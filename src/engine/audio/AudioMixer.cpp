/*
 * Keeps a mixer's groups as a tree under Master and turns the decibels along a branch into one
 * linear gain. An exposed parameter holds no current value of its own: it names a group, and
 * setting, reading or clearing it acts on that group's `volumeDb`, which Gain reads.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/Diagnostics.h"
#include "engine/audio/Audio.h"

namespace engine {

// Master comes first, as the fallback parent for other groups. Groups keep this mixer's raw
// address, so the mixer must not move while they are in use.
AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  master_ = std::make_shared<AudioMixerGroup>(AudioMixerGroup{"Master", this, nullptr, 0});
  groups_.push_back(master_);
}

// An existing name returns that group unchanged, even if `parent` differs. A new group hangs under
// one that already exists, so no cycle can form here.
AudioMixerGroupPtr AudioMixer::AddGroup(std::string_view name, std::string_view parent) {
  if (auto existing = FindGroup(name)) return existing;
  AudioMixerGroupPtr up = parent.empty() ? master_ : FindGroup(parent);
  if (!up) up = master_;
  auto group = std::make_shared<AudioMixerGroup>(AudioMixerGroup{std::string(name), this, up, 0});
  groups_.push_back(group);
  return group;
}

AudioMixerGroupPtr AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& g : groups_) {
    if (g->name == name) return g;
  }
  return nullptr;
}

// Climbs from the group to the root, putting each name in front: "Sound", then "Master/Sound".
std::string AudioMixer::PathOf(const AudioMixerGroupPtr& group) const {
  std::string path;
  for (auto g = group; g; g = g->parent) path = path.empty() ? g->name : g->name + "/" + path;
  return path;
}

// Matches any part of the full path, so "Sound" finds "Master/Sound" and also its child
// "Master/Sound/Steps".
std::vector<AudioMixerGroupPtr> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroupPtr> found;
  for (const auto& g : groups_) {
    if (PathOf(g).find(subPath) != std::string::npos) found.push_back(g);
  }
  return found;
}

// Applies the default at once, overwriting the group's volume. Two parameters exposed on one group
// share that volume, and the last write wins.
void AudioMixer::ExposeParameter(std::string_view parameter, std::string_view group, float defaultDb) {
  AudioMixerGroupPtr target = FindGroup(group);
  if (!target) target = AddGroup(group);
  target->volumeDb = defaultDb;
  exposed_[std::string(parameter)] = Exposed{target, defaultDb};
}

bool AudioMixer::SetFloat(std::string_view parameter, float valueDb) {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) {
    Report(LogLevel::Warning,
           "audio: mixer '" + name_ + "' exposes no parameter '" + std::string(parameter) + "'");
    return false;
  }
  it->second.group->volumeDb = valueDb;
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return std::nullopt;
  return it->second.group->volumeDb;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  auto it = exposed_.find(parameter);
  if (it == exposed_.end()) return false;
  it->second.group->volumeDb = it->second.defaultDb;
  return true;
}

// Adding decibels multiplies gains: a group at -6 under a Master at -14 gives -20 dB, a factor of
// 0.1. A null group gives 0 dB, a factor of 1.
float AudioMixer::Gain(const AudioMixerGroupPtr& group) {
  float db = 0;
  for (auto g = group; g; g = g->parent) db += g->volumeDb;
  // -80 dB and below is silence.
  return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f);
}

// Null is a valid value, but an empty or non-string one fails. Reading a name may create the
// mixer, and fails when no engine is current.
bool FieldCodec<AudioMixer*>::Read(const Json& j, AudioMixer*& out, ReferenceResolver& /*r*/) {
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (!j.is_string() || j.get_ref<const std::string&>().empty()) return false;
  Audio* audio = Audio::Current();
  out = audio ? &audio->Mixer(j.get<std::string>()) : nullptr;
  return out != nullptr;
}

Json FieldCodec<AudioMixer*>::Write(AudioMixer* const& mixer, ReferenceResolver& /*r*/) {
  return mixer ? Json(mixer->Name()) : Json(nullptr);
}

}  // namespace engine
