/*
 * Plays queued sounds through a fixed pool of sources created with the manager. Static calls add
 * records to the queue, and the frame update takes at most one record per frame, sets up an idle
 * source and starts it. Eating sounds bypass both queue and pool and use a source made on first
 * use.
 */
#include "inventory/framework/AudioManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "hud/AudioSettings.h"
#include "inventory/database/GeneralSettingsManager.h"
#include "inventory/framework/VelkinLogger.h"

namespace Velkin::General {

void AudioManager::OnCreate() {
  // Without a settings manager, the default-constructed settings give the pool size.
  int32_t count = GeneralSettings{}.reserveAudioSources;
  if (GeneralSettingsManager* settings = GeneralSettingsManager::instance())
    count = settings->settings.reserveAudioSources;
  engine::GameObject* holder = engine::GameObject::Create("_AudioSources", &gameObject());
  holder->transform().LocalPosition(glm::vec3(0.0f));
  sourcesObject_ = holder;
  // The sources reach the game's effects group when they play (see OnFrame).
  for (int32_t i = 0; i < count; ++i) {
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    _audioSources.emplace_back(source);
  }
}

void AudioManager::OnFrame() {
  // With a limit of 5, frames one to five only count and the sixth is the first that can play.
  // Requests are still queued meanwhile.
  if (framesWaited_ < kFramesBeforePlaying) {
    ++framesWaited_;
    return;
  }
  if (_audioQueue.empty()) return;
  // The record leaves the queue before a source is sought, so one that finds every source busy is
  // dropped with a warning, not retried.
  AudioClipInfoPtr next = _audioQueue.front();
  _audioQueue.pop_front();
  // The null test skips a source that no longer exists before IsPlaying is called on it.
  auto free = std::find_if(_audioSources.begin(), _audioSources.end(),
                           [](const engine::Ref<engine::AudioSource>& s) { return s && !s->IsPlaying(); });
  if (free == _audioSources.end()) {
    VelkinLogger::LogWarning("All sources taken, can't play audio clip...");
    return;
  }
  if (!next || !next->audioClip) return;
  engine::AudioSource& source = **free;
  // Pool sources are reused, so every setting is written again; otherwise the previous sound's
  // pitch or loop would carry over.
  source.volume = next->volume;
  source.pitch = next->pitch;
  source.loop = next->loop;
  source.clip = next->audioClip;
  // Through the effects group, so the sound switch mutes clicks and item sounds too. The
  // settings exist from the game manager's start; a scene without them keeps the default output.
  if (AudioSettings* settings = engine::SingleInstance<AudioSettings>::Instance())
    settings->SetMixerSound(&source);
  source.Play();
}

void AudioManager::AudioPlayOneShot(const AudioClipInfoPtr& clip) {
  if (!clip || !clip->audioClip) return;
  AudioManager* manager = instance();
  if (manager == nullptr) {
    VelkinLogger::LogWarning("AudioManager not found, yet trying to play an audio clip....");
    return;
  }
  auto& queue = manager->_audioQueue;
  // Compares pointers, not contents: the same record waits only once, while two records sharing a
  // clip both queue. Once taken out, a record can be queued again.
  if (std::find(queue.begin(), queue.end(), clip) != queue.end()) return;
  queue.push_back(clip);
}

engine::AudioSource* AudioManager::EatingSource() {
  if (!_eatingFoodAudioSource && sourcesObject_) {
    auto* source = sourcesObject_->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    _eatingFoodAudioSource = source;
  }
  return _eatingFoodAudioSource.Get();
}

void AudioManager::PlayEatingFood(const engine::AudioClipPtr& clip, float volume) {
  AudioManager* manager = instance();
  engine::AudioSource* source = manager ? manager->EatingSource() : nullptr;
  if (source == nullptr || !clip || source->IsPlaying()) return;
  source->clip = clip;
  // Volume is held to 0 to 1, so 1.5 plays as 1.
  source->volume = std::clamp(volume, 0.0f, 1.0f);
  source->loop = false;
  if (AudioSettings* settings = engine::SingleInstance<AudioSettings>::Instance())
    settings->SetMixerSound(source);
  source->Play();
}

}  // namespace Velkin::General

ENGINE_REGISTER_AS(Velkin::General::AudioManager, "Velkin.General.AudioManager");
