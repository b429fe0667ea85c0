/*
 * Drives a hand tool's animator trigger, running sound and particle effect, each skipped when its
 * reference is unset. The start and stop calls handle animation and sound together, while
 * EmmitParticles plays the effect in place or through the copy pool and revives the sound if it
 * has fallen silent. StopEmmitParticles, which also runs on deactivation, acts only when
 * InstantiateParticles is off, so pooled bursts finish by themselves.
 */
#include "locations/InstrumentController.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/math/Math.h"
#include "hud/AudioSettings.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(InstrumentController);

void InstrumentController::Describe(engine::TypeDescription& t) {
  t.Field("animator", &InstrumentController::animator);
  t.Field("Particles", &InstrumentController::Particles);
  t.Field("InstantiateParticles", &InstrumentController::InstantiateParticles);
  t.Field("InstantiatePosition", &InstrumentController::InstantiatePosition);
  t.Field("InteractionHitAudio", &InstrumentController::InteractionHitAudio);
  t.Field("InteractionEffectAudio", &InstrumentController::InteractionEffectAudio);
  t.Field("InteractionAudioSource", &InstrumentController::InteractionAudioSource);
  t.Method("StartAnimation", &InstrumentController::StartAnimation);
  t.Method("StartLowAnimation", &InstrumentController::StartLowAnimation);
  t.Method("StopAnimation", &InstrumentController::StopAnimation);
  t.Method("EmmitParticles", &InstrumentController::EmmitParticles);
  t.Method("PlayOnHitAudio", &InstrumentController::PlayOnHitAudio);
  t.Method("StopEmmitParticles", &InstrumentController::StopEmmitParticles);
}

void InstrumentController::Start(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
  if (InteractionEffectAudio && InteractionAudioSource) {
    InteractionAudioSource->clip = InteractionEffectAudio;
    InteractionAudioSource->Play();
  }
}

void InstrumentController::StartAnimation() { Start("Start"); }

void InstrumentController::StartLowAnimation() { Start("StartLow"); }

void InstrumentController::StopAnimation() {
  if (animator) animator->SetTrigger("Stop");
  if (InteractionEffectAudio && InteractionAudioSource) InteractionAudioSource->Stop();
}

// Needs Particles and InstantiatePosition, which EmmitParticles checks beforehand. The pool grows
// only when no live copy is idle: with two bursts still playing, a third call makes a third copy.
void InstrumentController::EmitCopy() {
  const glm::vec3 at = InstantiatePosition->transform().Position();
  for (const auto& copy : instantiatedParticles) {
    if (copy && !copy->IsPlaying()) {
      copy->transform().Position(at);
      copy->Play();
      return;
    }
  }
  auto* player = PlayerMainCharacterController::Instance();
  engine::GameObject* made = engine().Instantiate(&Particles->gameObject());
  if (made == nullptr) return;
  made->transform().SetPositionAndRotation(at, engine::math::Identity());
  // Without a player the copy is still pooled and played, only no parent is set.
  if (player != nullptr) made->SetParent(&player->gameObject(), true);
  auto* system = made->GetComponent<engine::ParticleSystem>();
  if (system == nullptr) return;
  instantiatedParticles.emplace_back(system);
  system->Play();
}

void InstrumentController::EmmitParticles() {
  if (Particles) {
    // With the flag set but no position given, the effect falls back to playing in place.
    if (InstantiateParticles && InstantiatePosition) EmitCopy();
    else if (!Particles->IsPlaying()) Particles->Play();
  }
  // A sound that is still playing is left alone, so quick strokes do not restart it from the
  // beginning.
  if (InteractionEffectAudio && InteractionAudioSource && !InteractionAudioSource->IsPlaying()) {
    InteractionAudioSource->clip = InteractionEffectAudio;
    InteractionAudioSource->Play();
  }
}

// Plays through the audio module and not through InteractionAudioSource, so the running clip there
// is not replaced.
void InstrumentController::PlayOnHitAudio() {
  if (!InteractionHitAudio) return;
  engine().Module<engine::Audio>().PlayClipAtPoint(InteractionHitAudio, transform().Position(),
                                                   AudioSettings::GetCurrentSoundVolume());
}

void InstrumentController::StopEmmitParticles() {
  if (Particles && !InstantiateParticles) Particles->Stop(true);
}

void InstrumentController::OnDeactivate() { StopEmmitParticles(); }
