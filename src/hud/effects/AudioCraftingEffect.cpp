#include "hud/effects/AudioCraftingEffect.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "hud/AudioSettings.h"
#include "player/PlayerMovementController.h"

void AudioCraftingEffect::Describe(engine::TypeDescription& t) {
  t.Field("distanceSound", &AudioCraftingEffect::distanceSound);
  t.Field("volume", &AudioCraftingEffect::volume);
  t.Field("clipResource", &AudioCraftingEffect::clipResource);
  t.Names("clipResource", engine::ResourceKind::Clip);
}

float AudioCraftingEffect::GetDistanceToPlayer() const {
  PlayerMovementController* player = PlayerMovementController::Instance();
  if (player == nullptr) return std::numeric_limits<float>::max();
  const glm::vec3 d = gameObject().transform().Position() - player->gameObject().transform().Position();
  return glm::dot(d, d);
}

void AudioCraftingEffect::SetSettingAudioSource(const engine::AudioSource& fromSource,
                                                engine::AudioSource& toSource) {
  toSource.spatialBlend = fromSource.spatialBlend;
  toSource.outputAudioMixerGroup = fromSource.outputAudioMixerGroup;
  toSource.rolloffMode = fromSource.rolloffMode;
}

void AudioCraftingEffect::RemoveSound() {
  if (engine::GameObject* sound = _objectSound.Get()) {
    sound->SetParent(nullptr);
    engine::Remove(sound);
  }
  _objectSound.Reset();
  _source.Reset();
}

void AudioCraftingEffect::SetActiveSound(bool active) {
  if (GetDistanceToPlayer() > distanceSound || !active) {
    RemoveSound();
    return;
  }
  if ((_source && _source->IsPlaying()) || clipResource.empty()) return;
  engine::Resources* resources = engine::Resources::Current();
  _clip = resources != nullptr ? resources->LoadClip(clipResource) : nullptr;
  if (!_clip) return;
  RemoveSound();
  engine::GameObject* sound = engine::GameObject::Create("AudioCraftingEffect", &gameObject());
  glm::vec3 offset{0};
  if (engine::Camera* camera = engine::Camera::Main()) {
    if (PlayerMovementController* player = PlayerMovementController::Instance())
      offset = camera->gameObject().transform().Position() - player->gameObject().transform().Position();
  }
  sound->transform().Position(gameObject().transform().Position() + offset);
  auto* source = sound->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  if (AudioSettings* settings = AudioSettings::Instance(); settings != nullptr && settings->sourceEnemy)
    SetSettingAudioSource(*settings->sourceEnemy, *source);
  source->maxDistance = distanceSound / 5;
  source->clip = _clip;
  source->loop = true;
  source->volume = volume;
  source->Play();
  _objectSound = sound;
  _source = source;
}

ENGINE_REGISTER(AudioCraftingEffect);
