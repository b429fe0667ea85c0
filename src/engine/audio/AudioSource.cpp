/*
 * Turns play and stop calls on a source into AudioEvents for the Audio module, and keeps its own
 * record of what should be sounding. Nothing is read back from the module: IsPlaying and Time are
 * worked out from the start time, the clip's length and the pitch. The clip is tracked by playing_
 * and started_at_, the one-shots together by a single end time, so either can run without the
 * other.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioSource::Describe(TypeDescription& t) {
  t.Field("clip", &AudioSource::clip);
  t.Field("volume", &AudioSource::volume);
  t.Field("pitch", &AudioSource::pitch);
  t.Field("loop", &AudioSource::loop);
  t.Field("mute", &AudioSource::mute);
  t.Field("playOnAwake", &AudioSource::playOnAwake);
  t.Field("spatialBlend", &AudioSource::spatialBlend);
  t.Field("minDistance", &AudioSource::minDistance);
  t.Field("maxDistance", &AudioSource::maxDistance);
  t.Field("rolloffMode", &AudioSource::rolloffMode);
  t.Field("customRolloffCurve", &AudioSource::customRolloffCurve);
  t.Field("priority", &AudioSource::priority);
  t.Field("output", &AudioSource::outputAudioMixerGroup);
  t.Method("Play", &AudioSource::Play);
  t.Method("Stop", &AudioSource::Stop);
}
ENGINE_REGISTER(AudioSource);

double AudioSource::Now() const { return engine().Time().PreciseUnscaledNow(); }

// The sign of the pitch is dropped: a 3 s clip lasts 2 s at pitch 1.5 and at -1.5 alike.
double AudioSource::Duration(const AudioClip& clip, float pitch) {
  float speed = std::abs(pitch);
  // A source at pitch 0 holds its sound until stopped.
  if (speed < 1e-6f) return std::numeric_limits<double>::infinity();
  return static_cast<double>(clip.length) / speed;
}

// A null `sounding`, as Stop passes, gives an empty clip name. Volume 0.5, scale 0.5 and a group
// gain of 1 give 0.25; mute sends 0 but the event still goes out.
AudioEvent AudioSource::MakeEvent(AudioEventKind kind, const AudioClip* sounding, float volumeScale) const {
  AudioEvent e;
  e.kind = kind;
  e.clip = sounding ? sounding->name : std::string();
  e.source = gameObject().Name();
  e.group = outputAudioMixerGroup ? outputAudioMixerGroup->name : std::string();
  float gain = outputAudioMixerGroup ? AudioMixer::Gain(outputAudioMixerGroup) : 1.0f;
  e.volume = mute ? 0.0f : volume * volumeScale * gain;
  e.pitch = pitch;
  // A one-shot is sent as not looping even when the source's own clip loops.
  e.loop = loop && kind == AudioEventKind::Play;
  e.spatialBlend = spatialBlend;
  e.position = transform().Position();
  return e;
}

// Does not ask whether the source is active; Play does that first. Calling it again restarts the
// clock from now.
void AudioSource::PlayAs(AudioEventKind kind) {
  if (!clip) return;
  playing_ = true;
  started_at_ = Now();
  engine().Module<Audio>().Submit(MakeEvent(kind, clip.get(), 1));
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  PlayAs(AudioEventKind::Play);
}

void AudioSource::Stop() {
  // Must be asked before the fields below are cleared, since IsPlaying reads them. A source that
  // has already run out sends no Stop event.
  bool was = IsPlaying();
  playing_ = false;
  one_shots_end_ = 0;
  if (was) engine().Module<Audio>().Submit(MakeEvent(AudioEventKind::Stop, nullptr, 1));
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
  if (!shot || !IsActiveAndEnabled()) return;
  // The later end wins, so a 1 s shot fired during a 3 s one does not shorten the playing time.
  one_shots_end_ = std::max(one_shots_end_, Now() + Duration(*shot, pitch));
  engine().Module<Audio>().Submit(MakeEvent(AudioEventKind::OneShot, shot.get(), volumeScale));
}

bool AudioSource::IsPlaying() const {
  double now = Now();
  if (now < one_shots_end_) return true;
  if (!playing_ || !clip) return false;
  return loop || now - started_at_ < Duration(*clip, pitch);
}

float AudioSource::Time() const {
  if (!playing_ || !clip || !IsPlaying()) return 0;
  double elapsed = (Now() - started_at_) * std::abs(pitch);
  // A looping 4 s clip at pitch 2, asked 5 s after its start, has covered 10 s and stands at 2.
  if (loop && clip->length > 0) elapsed = std::fmod(elapsed, static_cast<double>(clip->length));
  return static_cast<float>(elapsed);
}

void AudioSource::OnActivate() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDeactivate() { Stop(); }

// Null clears the group and succeeds. A name that finds no group, or no current Audio, fails and
// leaves `out` null.
bool FieldCodec<AudioMixerGroupPtr>::Read(const Json& j, AudioMixerGroupPtr& out, ReferenceResolver&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  Audio* audio = Audio::Current();
  out = audio ? audio->FindGroup(j.get<std::string>()) : nullptr;
  return out != nullptr;
}

Json FieldCodec<AudioMixerGroupPtr>::Write(const AudioMixerGroupPtr& group, ReferenceResolver&) {
  if (!group) return nullptr;
  return group->mixer ? Json(group->mixer->Name() + "/" + group->name) : Json(group->name);
}

}  // namespace engine
