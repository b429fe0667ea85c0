#pragma once
// A hostile turret in a location. While the player stands within range and the navigation
// surface leads straight from him to the turret, its head turns to him (yaw only) and fires a
// bullet that flies to him and always hits; it falls silent for good once he died under its fire.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "characters/BaseCharacterController.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavHit.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class TurretController : public BaseCharacterController {
 public:
  static void Describe(engine::TypeDescription& t);

  // Its own creation step (not the base's): the player, health, animator, the distance routine.
  void OnCreate() override;
  void OnFrame() override;
  // Plain damage; death at 0 or less.
  int32_t TakeDamage(int32_t damage, DamageType tDamage) override;
  // Once: out of the scene registry, marker off, "Dead", sound, particles; health back to the
  // start health. No death event.
  void Die() override;
  void SetStartHealth() override { Health(StartHealth); }

  engine::Routine TurrelShoot();

  engine::Ref<engine::GameObject> TurretHead;
  engine::Ref<engine::GameObject> ShootEffectPosition;
  std::string TurretBullet;
  std::string TurretShootEffect;
  engine::Ref<engine::AudioSource> TurretAudioSource;
  engine::AudioClipPtr TurretShootSound;
  engine::AudioClipPtr TurretDeadSound;
  engine::Ref<engine::GameObject> TurretDeadParticles;
  int32_t TurretDamage = 6;
  // The bullet flies 1 / BulletSpeed seconds.
  float BulletSpeed = 10;
  float TargetingDistance = 10;
  int32_t offset = 0;  // not used

  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::NavAgent> playerNavMesh;
  engine::RoutineHandle shootCoroutine;
  glm::vec3 playerPos{0};
  bool isDestroed = false;
  // A shot of this turret saw the player's health at 0 or less.
  bool playerDead = false;
  engine::Ref<engine::Animator> turretAnimator;
  engine::NavHit hit;
  bool isShooting = false;

 private:
  // The player's object and agent, looked up again while they are missing.
  bool FindPlayer();
  bool CanSeePlayer();
};
