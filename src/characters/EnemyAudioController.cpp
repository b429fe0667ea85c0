/*
 * Loads the clips one after another in a routine, gives each sound its own source and settles
 * which sound may interrupt which. Death silences the rest, an attack cuts off running, and the
 * run and hurt sounds give way to death. The play methods ask CheckDataSound first, so a sound
 * that is still loading is skipped and not queued.
 */
#include "characters/EnemyAudioController.h"

#include "characters/BaseMovementController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "hud/AudioSettings.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(EnemyAudioController);

void EnemyAudioController::Describe(engine::TypeDescription& t) {
  t.Field("atackSound", &EnemyAudioController::atackSound);
  t.Field("dieSound", &EnemyAudioController::dieSound);
  t.Field("runSound", &EnemyAudioController::runSound);
  t.Field("takeDamageSound", &EnemyAudioController::takeDamageSound);
}

void EnemyAudioController::OnCreate() { StartRoutine(PreloadAudios()); }

engine::Routine EnemyAudioController::PreloadAudios() {
  // Each load waits for the one before it, so the run sound becomes usable first and the death
  // sound last.
  co_await PreloadDataSound(&runSound);
  co_await PreloadDataSound(&atackSound);
  co_await PreloadDataSound(&takeDamageSound);
  co_await PreloadDataSound(&dieSound);
}

engine::Routine EnemyAudioController::PreloadDataSound(DataSound* dataSound) {
  if (dataSound == nullptr) co_return;
  const std::string path = dataSound->clipResource();
  // A sound without a path gets no source here, and CheckDataSound then keeps it from playing.
  if (path.empty()) co_return;
  auto* source = gameObject().AddComponent<engine::AudioSource>();
  // The source is in place before the clip has loaded, which is why CheckDataSound tests both.
  dataSound->source = source;
  if (AudioSettings* settings = AudioSettings::Instance()) {
    // Without shared settings the new source keeps its own defaults.
    if (settings->sourceEnemy) SetSettingAudioSource(*settings->sourceEnemy, *source);
  }
  auto* resources = engine::Resources::Current();
  if (resources == nullptr) co_return;
  auto request = resources->LoadAsync(path, engine::ResourceKind::Clip);
  while (!request->IsDone()) co_await engine::NextFrame{};
  dataSound->clip = request->Clip();
}

bool EnemyAudioController::CheckDataSound(const DataSound& dataSound) {
  return dataSound.clip != nullptr && dataSound.source;
}

void EnemyAudioController::SetSettingAudioSource(const engine::AudioSource& fromSource,
                                                 engine::AudioSource& toSource) {
  toSource.spatialBlend = fromSource.spatialBlend;
  toSource.outputAudioMixerGroup = fromSource.outputAudioMixerGroup;
  toSource.playOnAwake = fromSource.playOnAwake;
  toSource.maxDistance = fromSource.maxDistance;
  toSource.rolloffMode = fromSource.rolloffMode;
  toSource.customRolloffCurve = fromSource.customRolloffCurve;
}

void EnemyAudioController::PlayOnce(DataSound& sound) {
  // Callers must have passed CheckDataSound, because the source is used here without a null test.
  engine::AudioSource* source = sound.source.Get();
  source->clip = sound.clip;
  source->volume = sound.volume;
  source->loop = false;
  source->Play();
}

void EnemyAudioController::PlayRun() {
  auto* player = PlayerMainCharacterController::Instance();
  if (player != nullptr && player->MovementController() != nullptr &&
      player->MovementController()->State == BaseMovementController::CharacterState::Dead) {
    return;
  }
  if (!CheckDataSound(runSound) || runSound.isPlaying() || dieSound.isPlaying()) return;
  PlayOnce(runSound);
}

void EnemyAudioController::PlayAtack() {
  // An attack sound that is already playing does not block a new one, so quick blows restart it.
  if (!CheckDataSound(atackSound) || dieSound.isPlaying()) return;
  // The run sound may have no source yet, or none at all, so it needs a test of its own.
  if (runSound.source) runSound.source->Stop();
  PlayOnce(atackSound);
}

void EnemyAudioController::PlayTakeDamage() {
  if (!CheckDataSound(takeDamageSound) || takeDamageSound.isPlaying() || atackSound.isPlaying() ||
      dieSound.isPlaying()) {
    return;
  }
  PlayOnce(takeDamageSound);
}

void EnemyAudioController::PlayDie() {
  // Until the death clip is usable, this returns before the other sources are touched.
  if (!CheckDataSound(dieSound)) return;
  for (DataSound* other : {&atackSound, &runSound, &takeDamageSound}) {
    if (engine::AudioSource* source = other->source.Get()) {
      source->Stop();
      engine::Remove(source);
    }
    // With the references cleared, CheckDataSound refuses these three sounds from now on, so later
    // calls to play them return early.
    other->source.Reset();
  }
  PlayOnce(dieSound);
  // The removal is delayed so the sound can finish: a clip of 2.5 s loses its source after 3.5 s.
  engine::Remove(dieSound.source.Get(), dieSound.clip->length + 1.0f);
}
