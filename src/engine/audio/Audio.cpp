#include "engine/audio/Audio.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace engine {

Audio::Audio(Engine& engine) : engine_(engine) { UseBackend(std::make_unique<RecordingAudioBackend>()); }

Audio* Audio::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Module<Audio>() : nullptr;
}

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<RecordingAudioBackend>();
  backend_ = std::move(backend);
  recorder_ = dynamic_cast<RecordingAudioBackend*>(backend_.get());
}

AudioMixer& Audio::Mixer(std::string_view name) {
  auto it = mixers_.find(name);
  if (it == mixers_.end())
    it = mixers_.emplace(std::string(name), std::make_unique<AudioMixer>(std::string(name))).first;
  return *it->second;
}

AudioMixerGroupPtr Audio::FindGroup(std::string_view path) const {
  size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    auto it = mixers_.find(path.substr(0, slash));
    return it == mixers_.end() ? nullptr : it->second->FindGroup(path.substr(slash + 1));
  }
  for (const auto& [name, mixer] : mixers_) {
    if (auto group = mixer->FindGroup(path)) return group;
  }
  return nullptr;
}

void Audio::PlayClipAtPoint(const AudioClipPtr& clip, const glm::vec3& position, float volume) {
  if (!clip) return;
  GameObject* holder = engine_.CreateObject("One shot audio");
  holder->transform().Position(position);
  auto* source = holder->AddComponent<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->spatialBlend = 1;
  source->PlayAs(AudioEventKind::PlayAtPoint);
  engine_.Remove(holder, clip->length > 0 ? clip->length : 0.0f);
}

void Audio::Submit(AudioEvent event) {
  event.at = engine_.time().PreciseUnscaledNow();
  backend_->Submit(event);
}

}  // namespace engine
