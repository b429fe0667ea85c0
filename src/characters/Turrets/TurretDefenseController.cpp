/*
 * Hunts objects by tag through two cooperating routines. OnActivate stores the head's resting
 * rotation, fills targets and starts SearchTarget, which on each physics step asks
 * FindCurrentTarget for a victim and starts TurrelShoot for it. The routines share currentTarget,
 * targetController and headRotation, and isShooting holds back a new shot until the last one's
 * pause is over. OnFrame watches the scene's wave and calls WaveBegan, which refills the list and
 * starts another search.
 */
#include "characters/Turrets/TurretDefenseController.h"

#include <algorithm>

#include "characters/Turrets/TurretParts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "locations/LocationSettings.h"

ENGINE_REGISTER(TurretDefenseController);

namespace {

std::string_view TagOf(TurretDefenseController::Targets target) {
  return target == TurretDefenseController::Targets::Enemy ? "Enemy" : "Player";
}

}  // namespace

void TurretDefenseController::Describe(engine::TypeDescription& t) {
  BaseCharacterController::Describe(t);
  t.Field("TurretHead", &TurretDefenseController::TurretHead);
  t.Field("ShootEffectPosition", &TurretDefenseController::ShootEffectPosition);
  t.Field("TurretShootEffect", &TurretDefenseController::TurretShootEffect);
  t.Names("TurretShootEffect", engine::ResourceKind::Template);
  t.Field("TurretAudioSource", &TurretDefenseController::TurretAudioSource);
  t.Field("TurretShootSound", &TurretDefenseController::TurretShootSound);
  t.Field("TurretDeadSound", &TurretDefenseController::TurretDeadSound);
  t.Field("TurretDeadParticles", &TurretDefenseController::TurretDeadParticles);
  t.Field("StateAnimator", &TurretDefenseController::StateAnimator);
  t.Field("AnimatedTurret", &TurretDefenseController::AnimatedTurret);
  t.Field("TurretTarget", &TurretDefenseController::TurretTarget);
  t.Field("TurretDamage", &TurretDefenseController::TurretDamage);
  t.Field("TargetingDistance", &TurretDefenseController::TargetingDistance);
  t.Field("BulletSpeed", &TurretDefenseController::BulletSpeed);
  t.Method("WaveBegan", &TurretDefenseController::WaveBegan);
}

void TurretDefenseController::OnCreate() {
  BaseCharacterController::OnCreate();
  SetStartHealth();
  turretAnimator = gameObject().GetComponent<engine::Animator>();
  StartRoutine(CalculateDistanceToPlayer());
}

// The base's OnBegin runs first, so an entry it makes for this turret in the registry is erased
// here as well, unless the tag is "Turret".
void TurretDefenseController::OnBegin() {
  BaseCharacterController::OnBegin();
  LocationSettings* registry = LocationSettings::Instance();
  if (registry != nullptr && !gameObject().CompareTag("Turret")) {
    std::erase_if(registry->EnemyBaseControllers,
                  [this](const engine::Ref<BaseCharacterController>& entry) { return entry.Get() == this; });
  }
  zombieWaveController = ZombieWaveControl::Find();
}

// Watched rather than heard: the wave's state turns to Began before its zombies are placed, so
// only a later look finds them to list.
void TurretDefenseController::OnFrame() {
  if (zombieWaveController && zombieWaveController->state == ZombieWaveControl::StateOfWave::Began &&
      !zombyWaveCheck) {
    WaveBegan();
  }
}

// The resting rotation has to be stored before the search starts, because FindCurrentTarget puts
// the head back to it after each trial aim.
void TurretDefenseController::OnActivate() {
  if (TurretHead) constRotation = TurretHead->transform().LocalEulerAngles();
  FindAllEnemy();
  searchCoroutine = StartRoutine(SearchTarget());
}

void TurretDefenseController::WaveBegan() {
  if (zombyWaveCheck) return;
  FindAllEnemy();
  zombyWaveCheck = true;
  if (!isDestroyed) searchCoroutine = StartRoutine(SearchTarget());
}

void TurretDefenseController::FindAllEnemy() {
  for (engine::GameObject* object : engine::GameObject::FindAllWithTag(TagOf(TurretTarget))) {
    targets.emplace_back(object);
  }
}

void TurretDefenseController::ClearAttack() {
  if (!AnimatedTurret) return;
  if (auto* animated = AnimatedTurret->GetComponent<engine::Animator>()) animated->SetBool("Attack", false);
}

// Ends once targets is empty; after that only OnActivate or WaveBegan starts another search.
// Entries whose object is gone stay in the list and so keep the search running.
engine::Routine TurretDefenseController::SearchTarget() {
  co_await engine::WaitSeconds{kFirstSearchDelay};
  while (true) {
    if (targets.empty()) {
      ClearAttack();
      co_return;
    }
    // Die stops only the search held in searchCoroutine, so this test keeps one whose handle was
    // replaced from aiming or shooting.
    if (!isDestroyed) {
      currentTarget = FindCurrentTarget();
      // FindCurrentTarget sets targetController only when it returns a target. After a miss the
      // field still holds the previous character, so currentTarget is tested first.
      if (!currentTarget || !targetController || targetController->Health() <= 0) {
        // A shot still in its pause is left to finish, because it has to set isShooting back to
        // false; stopping it early would block the shots after it.
        if (!isShooting && shootCoroutine) {
          StopRoutine(shootCoroutine);
          shootCoroutine = {};
        }
        ClearAttack();
      } else if (!isShooting) {
        if (TurretHead) TurretHead->transform().LookAt(currentTarget->transform().Position());
        shootCoroutine = StartRoutine(TurrelShoot());
      }
    }
    co_await engine::WaitPhysicsStep{};
  }
}

// A yaw of 350 becomes 10 and one of 10 stays 10, so turns of the same size to either side compare
// alike against kMaxDeviation.
float TurretDefenseController::GetDeltaRottation() {
  if (!TurretHead) return 0;
  const float y = TurretHead->transform().LocalEulerAngles().y;
  return y > 180 ? 360 - y : y;
}

// Takes the first match in list order, not the nearest. With a TargetingDistance of 5, a target 4
// units away at yaw 340 deviates by 20 and is taken; at yaw 335 it deviates by 25 and is passed
// over.
engine::GameObject* TurretDefenseController::FindCurrentTarget() {
  headRotation = constRotation;
  if (!TurretHead) return nullptr;
  engine::Transform& head = TurretHead->transform();
  for (const engine::Ref<engine::GameObject>& entry : targets) {
    engine::GameObject* target = entry.Get();
    if (target == nullptr) continue;
    // A tagged object that is no character cannot be hurt: passed over.
    auto* character = target->GetComponent<BaseCharacterController>();
    if (character == nullptr) continue;
    if (engine::math::Distance(head.Position(), target->transform().Position()) >
        static_cast<float>(TargetingDistance)) {
      continue;
    }
    // The head is aimed only to read the local yaw this gives, then put back, so a rejected
    // candidate leaves it at rest.
    head.LookAt(target->transform().Position());
    const float deviation = GetDeltaRottation();
    head.LocalEulerAngles(constRotation);
    if (deviation < kMaxDeviation) {
      headRotation.y = deviation;
      targetController = character;
      return target;
    }
  }
  return nullptr;
}

// The damage lands at the start of the shot and the pause follows, so shootSpeed sets the rate of
// fire. A target with 20 health that takes the plain 6 goes to 14, 8 and 2 and falls to the fourth
// shot, about 0.9 s after the first.
engine::Routine TurretDefenseController::TurrelShoot() {
  if (TurretHead) TurretHead->transform().LocalEulerAngles(headRotation);
  if (StateAnimator) StateAnimator->SetBool("Attack", true);
  isShooting = true;
  // The flash is removed after the same time as the pause, so flashes do not pile up at the
  // muzzle.
  if (engine::GameObject* flash = turrets::AtMuzzle(TurretShootEffect, ShootEffectPosition.Get())) {
    engine().Remove(flash, shootSpeed);
  }
  turrets::Play(TurretAudioSource.Get(), TurretShootSound);
  if (targetController && targetController->Health() > 0) {
    targetController->TakeDamage(TurretDamage, DamageType::None);
  } else if (currentTarget && currentTarget->CompareTag("Enemy")) {
    const auto listed = std::find(targets.begin(), targets.end(), currentTarget);
    if (listed != targets.end()) targets.erase(listed);
  }
  co_await engine::WaitSeconds{shootSpeed};
  isShooting = false;
}

int32_t TurretDefenseController::TakeDamage(int32_t damage, DamageType) {
  return turrets::TakePlainDamage(*this, damage);
}

// isDestroyed is raised first because WaveBegan and SearchTarget both read it: a wave that begins
// later starts no search for a wreck. Dropping the tag keeps later lookups by tag from finding the
// turret.
void TurretDefenseController::Die() {
  isDestroyed = true;
  Health(0);
  gameObject().Tag("Untagged");
  turrets::ShowDeath(*this, turretAnimator.Get(), TurretAudioSource.Get(), TurretDeadSound,
                     TurretDeadParticles.Get());
  if (searchCoroutine) StopRoutine(searchCoroutine);
  searchCoroutine = {};
  if (StateAnimator) StateAnimator->SetTrigger("Dead");
}
