#include "locations/InstrumentController.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "hud/AudioSettings.h"

ENGINE_REGISTER(InstrumentController);

void InstrumentController::Describe(engine::TypeDescription& t) {
  t.Field("animator", &InstrumentController::animator);
  t.Field("Particles", &InstrumentController::Particles);
  t.Field("InteractionHitAudio", &InstrumentController::InteractionHitAudio);
  t.Field("InteractionEffectAudio", &InstrumentController::InteractionEffectAudio);
  t.Field("InteractionAudioSource", &InstrumentController::InteractionAudioSource);
  t.Method("StartAnimation", &InstrumentController::StartAnimation);
  t.Method("StartLowAnimation", &InstrumentController::StartLowAnimation);
  t.Method("StopAnimation", &InstrumentController::StopAnimation);
  t.Method("EmmitParticles", &InstrumentController::EmmitParticles);
  t.Method("PlayOnHitAudio", &InstrumentController::PlayOnHitAudio);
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

void InstrumentController::EmmitParticles() {
  if (Particles && !Particles->IsPlaying()) Particles->Play();
  if (InteractionEffectAudio && InteractionAudioSource && !InteractionAudioSource->IsPlaying()) {
    InteractionAudioSource->clip = InteractionEffectAudio;
    InteractionAudioSource->Play();
  }
}

void InstrumentController::PlayOnHitAudio() {
  if (!InteractionHitAudio) return;
  engine().Module<engine::Audio>().PlayClipAtPoint(InteractionHitAudio, transform().Position(),
                                                   AudioSettings::GetCurrentSoundVolume());
}
