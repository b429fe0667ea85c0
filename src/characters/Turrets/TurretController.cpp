/*
 * Runs a turret that turns its head to the player and fires one shot at a time while he is in
 * range and in view. OnFrame decides whether to fire and starts the shot as a routine, which moves
 * the bullet over several frames, deals the damage and then pauses. isShooting is shared between
 * them: it stays set through flight and pause, so no second shot overlaps the first. A player
 * killed by a shot, or the turret's own death, stops new shots.
 */
#include "characters/Turrets/TurretController.h"

#include <algorithm>

#include "characters/Turrets/TurretParts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationService.h"
#include "locations/LocationSettings.h"
#include "player/PlayerMainCharacterController.h"

ENGINE_REGISTER(TurretController);

void TurretController::Describe(engine::TypeDescription& t) {
  BaseCharacterController::Describe(t);
  t.Field("TurretHead", &TurretController::TurretHead);
  t.Field("ShootEffectPosition", &TurretController::ShootEffectPosition);
  t.Field("TurretBullet", &TurretController::TurretBullet);
  t.Names("TurretBullet", engine::ResourceKind::Template);
  t.Field("TurretShootEffect", &TurretController::TurretShootEffect);
  t.Names("TurretShootEffect", engine::ResourceKind::Template);
  t.Field("TurretAudioSource", &TurretController::TurretAudioSource);
  t.Field("TurretShootSound", &TurretController::TurretShootSound);
  t.Field("TurretDeadSound", &TurretController::TurretDeadSound);
  t.Field("TurretDeadParticles", &TurretController::TurretDeadParticles);
  t.Field("TurretDamage", &TurretController::TurretDamage);
  t.Field("BulletSpeed", &TurretController::BulletSpeed);
  t.Field("TargetingDistance", &TurretController::TargetingDistance);
  t.Field("offset", &TurretController::offset);
}

void TurretController::OnCreate() {
  FindPlayer();
  SetStartHealth();
  turretAnimator = gameObject().GetComponent<engine::Animator>();
  StartRoutine(CalculateDistanceToPlayer());
}

// Safe to call each frame: it searches only for what is missing. A newly found player drops the
// old agent reference, and the result is true only when both player and agent are there.
bool TurretController::FindPlayer() {
  if (!player) {
    player = engine::GameObject::FindWithTag("Player");
    playerNavMesh = nullptr;
  }
  if (player && !playerNavMesh) playerNavMesh = player->GetComponent<engine::NavAgent>();
  return player && playerNavMesh;
}

// Call only after FindPlayer gave true, as the agent is used unchecked. Sight here is a straight
// line over the navigation mesh, from the player to the turret within the player's area mask, not
// a physics ray. Without a navigation service the turret sees nothing.
bool TurretController::CanSeePlayer() {
  auto* service = engine().FindModule<engine::NavigationService>();
  if (service == nullptr) return false;
  const bool blocked = service->navigation().Raycast(playerNavMesh->transform().Position(),
                                                     transform().Position(), playerNavMesh->areaMask, hit);
  return !blocked;
}

void TurretController::OnFrame() {
  const bool found = FindPlayer();
  if (found) playerPos = player->transform().Position();
  // The order matters: found guards the agent that CanSeePlayer uses.
  if (found && !playerDead && !isDestroed && CanSeePlayer() &&
      engine::math::Distance(transform().Position(), playerPos) < TargetingDistance) {
    if (TurretHead) {
      engine::Transform& head = TurretHead->transform();
      head.LookAt(playerPos);
      // Only the turn about the vertical axis is kept, so the head does not tilt towards a player
      // above or below it.
      head.EulerAngles(glm::vec3(0, head.EulerAngles().y, 0));
    }
    if (!isShooting) shootCoroutine = StartRoutine(TurrelShoot());
    return;
  }
  // A shot in flight is not cut off when the player leaves view or range; only the handle of a
  // finished one is stopped and cleared.
  if (!isShooting && shootCoroutine) {
    StopRoutine(shootCoroutine);
    shootCoroutine = {};
  }
}

engine::Routine TurretController::TurrelShoot() {
  isShooting = true;
  engine::GameObject* muzzle = ShootEffectPosition.Get();
  engine::Ref<engine::GameObject> flash = turrets::AtMuzzle(TurretShootEffect, muzzle);
  engine::Ref<engine::GameObject> bullet = turrets::AtMuzzle(TurretBullet, muzzle);
  // The bullet keeps its starting height for the whole flight, whatever the player's height.
  const float height = bullet ? bullet->transform().Position().y : 0;
  turrets::Play(TurretAudioSource.Get(), TurretShootSound);
  float t = 0;
  bool playerGone = false;
  while (t < 1) {
    if (!player) {
      playerGone = true;
      break;
    }
    if (bullet && ShootEffectPosition) {
      // The end point is the player's current position, so the bullet follows him and cannot be
      // dodged. Halfway, at t = 0.5, it is midway between muzzle and player.
      glm::vec3 at =
          engine::math::Lerp(ShootEffectPosition->transform().Position(), player->transform().Position(), t);
      at.y = height;
      bullet->transform().Position(at);
    }
    // BulletSpeed is the share of the way covered per second, not a distance: at 2 the flight
    // lasts about half a second however far the player is.
    t += engine().Time().DeltaTime() * BulletSpeed;
    co_await engine::NextFrame{};
  }
  engine().Remove(flash.Get());
  engine().Remove(bullet.Get());
  PlayerMainCharacterController* target = PlayerMainCharacterController::Instance();
  // A player gone in mid-flight ends the shot unhit.
  if (!playerGone && player && target != nullptr) {
    target->TakeDamage(TurretDamage, DamageType::None);
    if (target->Health() <= 0) playerDead = true;
    // The pause between shots; isShooting is still set, so OnFrame starts no new one meanwhile.
    co_await engine::WaitSeconds{1};
  }
  isShooting = false;
}

// The damage type is ignored: every kind of hit counts the same.
int32_t TurretController::TakeDamage(int32_t damage, DamageType) {
  return turrets::TakePlainDamage(*this, damage);
}

void TurretController::Die() {
  // A second death is ignored, so the death effects are shown once.
  if (isDestroed) return;
  if (LocationSettings* registry = LocationSettings::Instance()) {
    // Takes the turret out of the location's enemy list, comparing by address so that only its own
    // entry goes.
    std::erase_if(registry->EnemyBaseControllers,
                  [this](const engine::Ref<BaseCharacterController>& entry) { return entry.Get() == this; });
  }
  isDestroed = true;
  turrets::ShowDeath(*this, turretAnimator.Get(), TurretAudioSource.Get(), TurretDeadSound,
                     TurretDeadParticles.Get());
  // Health is full again after death, so isDestroed, not the health value, tells whether the
  // turret is destroyed.
  Health(StartHealth);
}
