/*
 * Turns a stroke into short-lived effects: a placed copy of a template with one particle burst,
 * and one-shot sounds. Nothing is kept between calls, so the strike templates can call in and
 * ignore the results.
 */
#include "locations/gathering/HitEffect.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "hud/AudioSettings.h"

engine::GameObject* HitEffect::Spawn(const std::string& templatePath, const engine::Transform& place,
                                     float seconds) {
  if (templatePath.empty()) return nullptr;
  engine::GameObject* copy = engine::Instantiate(templatePath);
  if (copy == nullptr) return nullptr;
  // Placed before it emits, so the burst starts at the struck object and not where the template
  // puts the copy.
  copy->transform().SetPositionAndRotation(place.Position(), place.Rotation());
  if (auto* particles = copy->GetComponent<engine::ParticleSystem>()) particles->Emit(kBurst);
  // On the copy itself, so it goes also when the object that made it is gone by then.
  engine::Remove(copy, seconds);
  // The timed removal is already set, so a caller may use this pointer only until `seconds` have
  // passed.
  return copy;
}

engine::AudioSource* HitEffect::RouteOwnSource(engine::GameObject& object) {
  auto* own = object.GetComponent<engine::AudioSource>();
  auto* settings = AudioSettings::Instance();
  // Without AudioSettings the source comes back unrouted, so the object still has one to play on.
  return settings != nullptr ? settings->SetMixerSound(own) : own;
}

void HitEffect::PlayOnce(const engine::AudioClipPtr& clip, const glm::vec3& position) {
  auto* e = engine::Engine::Current();
  if (!clip || e == nullptr) return;
  e->Module<engine::Audio>().PlayClipAtPoint(clip, position, AudioSettings::GetCurrentSoundVolume());
}
