/*
 * Holds the one settings object that ties the mixer and its groups to two stored on/off switches.
 * Instance() answers the claimed object, else instantiates the resource, else builds settings on
 * the engine's mixer. The turn methods send a level through SetVolume and store the switch; the
 * Apply methods read the stored switch and go through the same turn methods. OnCreate only claims
 * the instance, so the stored switches reach the mixer when an Apply method is called.
 */
#include "hud/AudioSettings.h"

#include <string>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(AudioSettings);

void AudioSettings::Describe(engine::TypeDescription& t) {
  t.Field("sourceEnemy", &AudioSettings::sourceEnemy);
  t.Field("AudioMixer", &AudioSettings::AudioMixer);
  t.Field("SoundMixerGroup", &AudioSettings::SoundMixerGroup);
  t.Field("MusicMixerGroup", &AudioSettings::MusicMixerGroup);
  t.Field("MasterMixerGroup", &AudioSettings::MasterMixerGroup);
}

AudioSettings* AudioSettings::Instance() {
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr) return nullptr;
  if (AudioSettings* existing = SingleInstance::Instance()) return existing;
  // Checked before instantiating, so a missing resource is reported differently from one that
  // lacks the component.
  if (!e->Templates().Exists(kResource)) {
    engine::Report(engine::LogLevel::Error, "audio settings: no resource '" + std::string(kResource) +
                                                "'; sound and music go to the engine's mixer '" +
                                                std::string(kFallbackMixer) + "'");
    return &MakeFallback();
  }
  engine::GameObject* made = e->Templates().Instantiate(kResource);
  if (made != nullptr && made->GetComponent<AudioSettings>() != nullptr) {
    made->Name(std::string(kResource));
    e->KeepAcrossScenes(*made);
    // Answers the object that holds the claim rather than the component just found, so callers
    // agree on one instance.
    if (AudioSettings* claimed = SingleInstance::Instance()) return claimed;
  } else if (made != nullptr) {
    // An object without the component is of no use and would otherwise stay behind in the scene.
    e->Remove(made);
  }
  engine::Report(engine::LogLevel::Error, "audio settings: the resource '" + std::string(kResource) +
                                              "' holds no audio settings; using the engine's mixer '" +
                                              std::string(kFallbackMixer) + "'");
  return &MakeFallback();
}

AudioSettings& AudioSettings::MakeFallback() {
  AudioSettings& settings = GetOrCreate(std::string(kResource));
  settings.UseFallbackMixer();
  return settings;
}

void AudioSettings::UseFallbackMixer() {
  auto* audio = engine::Audio::Current();
  // Without audio the mixer and groups stay unset; SetVolume then has nothing to act on.
  if (audio == nullptr) return;
  engine::AudioMixer& mixer = audio->Mixer(kFallbackMixer);
  AudioMixer = &mixer;
  MasterMixerGroup = mixer.Master();
  SoundMixerGroup = mixer.AddGroup("Sound");
  MusicMixerGroup = mixer.AddGroup("Music");
  // Exposing only when GetFloat finds nothing keeps a level already set, such as -80 dB after a
  // turn-off, from going back to normal.
  if (!mixer.GetFloat(PARAM_VOLUME_SOUND))
    mixer.ExposeParameter(PARAM_VOLUME_SOUND, "Sound", NORMAL_Db_Sound);
  if (!mixer.GetFloat(PARAM_VOLUME_MUSIC))
    mixer.ExposeParameter(PARAM_VOLUME_MUSIC, "Music", NORMAL_Db_Music);
}

float AudioSettings::GetCurrentSoundVolume() {
  // Reads the stored switch and not the mixer, so it needs no settings object; with nothing stored
  // the answer is 1.
  return PlayerPrefsX::GetBool(PARAM_IS_SOUND_ON, true) ? 1.0f : 0.0f;
}

float AudioSettings::GetCurrentMusicVolume() {
  return PlayerPrefsX::GetBool(PARAM_IS_MUSIC_ON, true) ? 1.0f : 0.0f;
}

void AudioSettings::OnCreate() { ClaimInstance(true); }

void AudioSettings::OnRemove() { ReleaseInstance(); }

engine::AudioSource* AudioSettings::SetMixerSound(engine::AudioSource* sourceForChange) {
  // The output is overwritten even when the group is unset. A null source passes straight through,
  // so the call can wrap a lookup that may fail.
  if (sourceForChange != nullptr) sourceForChange->outputAudioMixerGroup = SoundMixerGroup;
  return sourceForChange;
}

engine::AudioSource* AudioSettings::SetMixerMusic(engine::AudioSource* sourceForChange) {
  if (sourceForChange != nullptr) sourceForChange->outputAudioMixerGroup = MusicMixerGroup;
  return sourceForChange;
}

void AudioSettings::SetVolume(std::string_view parameter, float db) {
  // A template may name its groups and leave the mixer out: the groups know theirs.
  engine::AudioMixer* mixer = AudioMixer;
  if (mixer == nullptr && SoundMixerGroup) mixer = SoundMixerGroup->mixer;
  if (mixer == nullptr && MusicMixerGroup) mixer = MusicMixerGroup->mixer;
  // With no mixer found the level is dropped, yet the callers still store their switch, so a later
  // Apply can set it.
  if (mixer != nullptr) mixer->SetFloat(parameter, db);
}

void AudioSettings::SoundTurnOn() {
  SetVolume(PARAM_VOLUME_SOUND, NORMAL_Db_Sound);
  PlayerPrefsX::SetBool(PARAM_IS_SOUND_ON, true);
}

void AudioSettings::SoundTurnOff() {
  SetVolume(PARAM_VOLUME_SOUND, MIN_Db);
  PlayerPrefsX::SetBool(PARAM_IS_SOUND_ON, false);
}

void AudioSettings::MusicTurnOn() {
  // Normal music sits at -10 dB while normal sound is at 0 dB.
  SetVolume(PARAM_VOLUME_MUSIC, NORMAL_Db_Music);
  PlayerPrefsX::SetBool(PARAM_IS_MUSIC_ON, true);
}

void AudioSettings::MusicTurnOff() {
  SetVolume(PARAM_VOLUME_MUSIC, MIN_Db);
  PlayerPrefsX::SetBool(PARAM_IS_MUSIC_ON, false);
}

void AudioSettings::ApplyVolumeSound() {
  // On a first run nothing is stored, so the default true leads to SoundTurnOn, which sets 0 dB
  // and writes true.
  if (PlayerPrefsX::GetBool(PARAM_IS_SOUND_ON, true)) SoundTurnOn();
  else SoundTurnOff();
}

void AudioSettings::ApplyVolumeMusic() {
  if (PlayerPrefsX::GetBool(PARAM_IS_MUSIC_ON, true)) MusicTurnOn();
  else MusicTurnOff();
}
