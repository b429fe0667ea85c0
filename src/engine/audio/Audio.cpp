/*
 * Owns one engine's audio back end and its mixers, and passes sound events on to the back end.
 * Mixers are built from their resource on first request and then kept by name. Group lookups go
 * through those mixers, and one-shot sounds play through a temporary object with an AudioSource.
 */
#include "engine/audio/Audio.h"

#include "engine/Diagnostics.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/JsonMember.h"
#include "engine/resources/Resources.h"

namespace engine {

// Installing a back end at once means `backend_` is never null, so Submit and Backend() can
// dereference it unchecked.
Audio::Audio(Engine& engine) : engine_(engine) { UseBackend(std::make_unique<RecordingAudioBackend>()); }

Audio* Audio::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Module<Audio>() : nullptr;
}

// Null brings back a recording back end. `recorder_` points into the owned object, so it must be
// set again with each replacement, which also destroys the previous back end.
void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<RecordingAudioBackend>();
  backend_ = std::move(backend);
  recorder_ = dynamic_cast<RecordingAudioBackend*>(backend_.get());
}

AudioMixer& Audio::Mixer(std::string_view name) {
  auto it = mixers_.find(name);
  if (it != mixers_.end()) return *it->second;
  auto mixer = std::make_unique<AudioMixer>(std::string(name));
  if (TextAssetPtr text = engine_.Module<Resources>().FindText(std::string(name) + ".mixer")) {
    // Parsing without exceptions turns bad text into a value that is not an object, so it is
    // logged and the mixer keeps just its Master group.
    Json definition = Json::parse(text->text, nullptr, false);
    if (!definition.is_object()) {
      Report(LogLevel::Error, "audio: mixer '" + std::string(name) + "' is not a JSON object");
      definition = Json::object();
    }
    const Json groups = definition.contains("groups") ? definition["groups"] : Json::array();
    const Json exposed = definition.contains("exposed") ? definition["exposed"] : Json::array();
    for (const auto& g : groups.is_array() ? groups : Json::array()) {
      std::string group = JsonMember(g, "name", std::string());
      // Parents must be listed before their children: AddGroup puts a group under Master when its
      // parent is not there yet.
      if (!group.empty()) mixer->AddGroup(group, JsonMember(g, "parent", std::string()));
    }
    for (const auto& e : exposed.is_array() ? exposed : Json::array()) {
      std::string parameter = JsonMember(e, "name", std::string());
      std::string group = JsonMember(e, "group", std::string());
      if (!parameter.empty() && !group.empty())
        mixer->ExposeParameter(parameter, group, JsonMember(e, "default", 0.0f));
    }
  }
  return *mixers_.emplace(std::string(name), std::move(mixer)).first->second;
}

// Splits at the first slash: "Main/Sound" asks mixer "Main" for group "Sound", creating that mixer
// if needed. A bare name goes through the mixers in name order, and the first match wins.
AudioMixerGroupPtr Audio::FindGroup(std::string_view path) {
  size_t slash = path.find('/');
  if (slash != std::string_view::npos) return Mixer(path.substr(0, slash)).FindGroup(path.substr(slash + 1));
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
  // The clip's length is the removal delay; a length of zero or less gives no delay.
  engine_.Remove(holder, clip->length > 0 ? clip->length : 0.0f);
}

// Takes the event by value so it can stamp the time, replacing whatever `at` the caller had set.
void Audio::Submit(AudioEvent event) {
  event.at = engine_.Time().PreciseUnscaledNow();
  backend_->Submit(event);
}

}  // namespace engine
