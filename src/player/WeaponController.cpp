/*
 * Plays a held weapon's sounds and particles and moves its model between two poses. OnBegin makes
 * sure there is an audio source and starts loading the clips, which OnHit and OnSweep then play on
 * that one source. OnAim and OnRelax both go through ChangePose, which keeps at most one pose move
 * running. Hits are timed on the unscaled clock, so that a rapid series does not restart the hit
 * sound each time.
 */
#include "player/WeaponController.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "hud/AudioSettings.h"

ENGINE_REGISTER(WeaponController);

namespace {

// Cuts white space from both ends: "  ab " gives "ab". The predicate takes unsigned char because
// std::isspace is undefined for negative values.
std::string Trimmed(const std::string& text) {
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto begin = std::find_if_not(text.begin(), text.end(), blank);
  // base() of the reverse iterator points one past the last character that is not blank, which is
  // the end a range needs.
  auto end = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  // In an all-blank text begin stops at the end and end at the start, so the comparison keeps an
  // inverted range from reaching the string constructor.
  return begin < end ? std::string(begin, end) : std::string();
}

constexpr float kPoseSeconds = 0.2f;

}  // namespace

void WeaponController::Describe(engine::TypeDescription& t) {
  t.Field("HitSoundResources", &WeaponController::HitSoundResources);
  t.Names("HitSoundResources", engine::ResourceKind::Clip);
  t.Field("timeBeginFadeHitSound", &WeaponController::timeBeginFadeHitSound);
  t.Field("HitSoundAtEnemyResources", &WeaponController::HitSoundAtEnemyResources);
  t.Names("HitSoundAtEnemyResources", engine::ResourceKind::Clip);
  t.Field("HitSoundVolume", &WeaponController::HitSoundVolume);
  t.Field("HitEffectGO", &WeaponController::HitEffectGO);
  t.Field("FallingSleeveResources", &WeaponController::FallingSleeveResources);
  t.Names("FallingSleeveResources", engine::ResourceKind::Clip);
  t.Field("playOnScene", &WeaponController::playOnScene);
  t.Field("SweepSoundResources", &WeaponController::SweepSoundResources);
  t.Names("SweepSoundResources", engine::ResourceKind::Clip);
  t.Field("SweepSoundVolume", &WeaponController::SweepSoundVolume);
  t.Field("WeaponTransform", &WeaponController::WeaponTransform);
  t.Field("RelaxPosition", &WeaponController::RelaxPosition);
  t.Field("RelaxRotation", &WeaponController::RelaxRotation);
  t.Field("AimPosition", &WeaponController::AimPosition);
  t.Field("AimRotation", &WeaponController::AimRotation);
  t.Field("audioSource", &WeaponController::audioSource);
  // Animation events reach the number form (a hit on an enemy); a bool message the other.
  t.Method("OnHit", [](engine::Component& c, const engine::MethodArg& arg) {
    auto& weapon = static_cast<WeaponController&>(c);
    if (const bool* enemy = std::get_if<bool>(&arg)) weapon.OnHit(*enemy);
    else weapon.OnHit(engine::ConvertArg<float>(arg));
  });
  t.Method("OnSweep", &WeaponController::OnSweep);
  t.Method("OnAim", &WeaponController::OnAim);
  t.Method("OnRelax", &WeaponController::OnRelax);
}

// A source that is already set keeps its own loop, volume and mixer settings; only one added here
// is configured.
void WeaponController::OnBegin() {
  if (!audioSource) {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    source->volume = HitSoundVolume;
    if (AudioSettings* settings = AudioSettings::Instance())
      source->outputAudioMixerGroup = settings->SoundMixerGroup;
    audioSource = source;
  }
  StartRoutine(LoadClips());
}

// The loads must not overlap, since each LoadClip call uses the shared preloadClip.
engine::Routine WeaponController::LoadClips() {
  co_await LoadClip(HitSoundResources, &HitSound);
  co_await LoadClip(HitSoundAtEnemyResources, &HitSoundAtEnemy);
  co_await LoadClip(FallingSleeveResources, &FallingSleeveSound);
  co_await LoadClip(SweepSoundResources, &SweepSound);
}

// A path that is empty or only blanks, or no current Resources, ends the load early and leaves the
// target clip as it was. The path is a copy, so it stays valid across the frames the load takes.
engine::Routine WeaponController::LoadClip(std::string path, engine::AudioClipPtr* into) {
  preloadClip.reset();
  std::string trimmed = Trimmed(path);
  if (trimmed.empty()) co_return;
  auto* resources = engine::Resources::Current();
  if (resources == nullptr) co_return;
  auto request = resources->LoadAsync(trimmed, engine::ResourceKind::Clip);
  while (!request->IsDone()) co_await engine::NextFrame{};
  preloadClip = request->Clip();
  *into = preloadClip;
}

// The clock counts in seconds, so 0.06 seconds since the start gives 60.
double WeaponController::StopwatchMilliseconds() const {
  return (engine().Time().PreciseUnscaledNow() - hitSoundStartedAt_) * 1000.0;
}

// With the default of 100 milliseconds, a hit 60 milliseconds into a sound still playing starts
// neither the hit sound nor the enemy sound, while one at 120 restarts the first and may add the
// second. The cartridge-case sound and the particles do not depend on that timing.
void WeaponController::OnHit(bool enemyWasAttacked) {
  if (HitSound && audioSource) {
    if (!audioSource->IsPlaying() || StopwatchMilliseconds() > timeBeginFadeHitSound) {
      if (audioSource->volume != HitSoundVolume) audioSource->volume = HitSoundVolume;
      audioSource->clip = HitSound;
      audioSource->Play();
      hitSoundStartedAt_ = engine().Time().PreciseUnscaledNow();
      if (enemyWasAttacked) audioSource->PlayOneShot(HitSoundAtEnemy, HitSoundVolume);
    }
    // The empty check matters: find with an empty string matches at position 0, so without it an
    // empty playOnScene would mean every scene. The match is on part of the name, so
    // "bunker_01_floor1" also accepts "bunker_01_floor10".
    if (!playOnScene.empty() && engine().Scenes().ActiveScene().name.find(playOnScene) != std::string::npos)
      audioSource->PlayOneShot(FallingSleeveSound, HitSoundVolume);
  }
  // Outside the sound block, so the effect plays even while the hit clip is missing.
  if (HitEffectGO) {
    if (auto* particles = HitEffectGO->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
}

void WeaponController::OnHit(float /*value*/) { OnHit(true); }

void WeaponController::OnSweep() {
  if (SweepSound && audioSource) audioSource->PlayOneShot(SweepSound, SweepSoundVolume);
}

void WeaponController::OnAim() { ChangePose(AimPosition, AimRotation); }

void WeaponController::OnRelax() { ChangePose(RelaxPosition, RelaxRotation); }

// An inactive object gets the pose at once instead of through a routine.
void WeaponController::ChangePose(const glm::vec3& position, const glm::vec3& rotation) {
  if (!WeaponTransform) return;
  // The earlier move has to stop first, or two routines would pull the same transform towards
  // different poses.
  if (changePositionRoutine.IsRunning()) StopRoutine(changePositionRoutine);
  if (gameObject().ActiveInHierarchy()) {
    changePositionRoutine = StartRoutine(ChangePosition(position, rotation, kPoseSeconds));
  } else {
    WeaponTransform->transform().LocalPosition(position);
    WeaponTransform->transform().LocalEulerAngles(rotation);
  }
}

engine::Routine WeaponController::ChangePosition(glm::vec3 newPosition, glm::vec3 newRotation,
                                                 float duration) {
  float timer = 0;
  // Computed once, as the goal stays the same for the whole move.
  glm::quat goal = engine::math::FromEuler(newRotation);
  while (timer < duration) {
    timer += engine().Time().DeltaTime();
    float fraction = duration > 0 ? timer / duration : 1.0f;
    // The model may go with a routine step still pending.
    if (!WeaponTransform) co_return;
    engine::Transform& moved = WeaponTransform->transform();
    // Each step starts from the current position, not from the first one, so the fraction applies
    // to what is left of the way. With 0.05 second frames and a duration of 0.2 the fractions are
    // about 0.25, 0.5, 0.75 and 1, leaving 75, 37.5, 9.4 and 0 percent of the distance.
    moved.LocalPosition(engine::math::Lerp(moved.LocalPosition(), newPosition, fraction));
    moved.LocalRotation(engine::math::Slerp(moved.LocalRotation(), goal, std::min(fraction, 1.0f)));
    co_await engine::NextFrame{};
  }
}
