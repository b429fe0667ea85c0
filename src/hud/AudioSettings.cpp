#include "hud/AudioSettings.h"

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(AudioSettings);

void AudioSettings::Describe(engine::TypeDescription& t) {
  t.Field("SoundMixerGroup", &AudioSettings::SoundMixerGroup);
  t.Field("sourceEnemy", &AudioSettings::sourceEnemy);
}

AudioSettings* AudioSettings::Instance() {
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return nullptr;
  if (AudioSettings* existing = SingleInstance::Instance()) return existing;
  if (e->Templates().Exists(kResource)) {
    engine::GameObject* made = e->Templates().Instantiate(kResource);
    if (made != nullptr && made->GetComponent<AudioSettings>() != nullptr) {
      e->KeepAcrossScenes(*made);
      if (AudioSettings* claimed = SingleInstance::Instance()) return claimed;
    } else if (made != nullptr) {
      e->Remove(made);
    }
  }
  return &GetOrCreate(std::string(kResource));
}

float AudioSettings::GetCurrentSoundVolume() {
  return PlayerPrefsX::GetBool(kSoundOnKey, true) ? 1.0f : 0.0f;
}

void AudioSettings::OnCreate() { ClaimInstance(true); }

void AudioSettings::OnRemove() { ReleaseInstance(); }

engine::AudioSource* AudioSettings::SetMixerSound(engine::AudioSource* sourceForChange) {
  if (sourceForChange != nullptr) sourceForChange->outputAudioMixerGroup = SoundMixerGroup;
  return sourceForChange;
}
