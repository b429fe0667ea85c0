#pragma once
// A target-seeking turret. It collects every object carrying the tag it hunts ("Enemy" for the
// home's defence turrets, or "Player") and, from 5 s after it is switched on, once per physics
// step shoots the first one in range that lies within 22° of its resting direction: 6 damage
// every 0.3 s, at once, no bullet. The scene's zombie wave, when there is one, makes it collect
// and search anew the first time it sees the wave begun. A turret not tagged "Turret" stays out
// of the scene registry.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "characters/BaseCharacterController.h"
#include "characters/Wave/ZombieWaveControl.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class TurretDefenseController : public BaseCharacterController {
 public:
  // The tag hunted, by the value's name.
  enum class Targets : int32_t { Player = 0, Enemy = 1 };
  static constexpr float kMaxDeviation = 22;
  static constexpr float kFirstSearchDelay = 5;

  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  // Registration, and the scene's wave controller when there is one.
  void OnBegin() override;
  // Watches the wave: the first frame it finds it begun, WaveBegan.
  void OnFrame() override;
  // The resting direction, the targets, and the search started.
  void OnActivate() override;
  int32_t TakeDamage(int32_t damage, DamageType tDamage) override;
  void Die() override;
  void SetStartHealth() override { Health(StartHealth); }

  // The first time the scene's zombie wave begins: the targets collected again and, unless
  // destroyed, one more search started (also while one runs). Later calls do nothing.
  void WaveBegan();
  // Appends every object now carrying the hunted tag (also those already listed).
  void FindAllEnemy();
  engine::Routine SearchTarget();
  // The first listed target within range and 22° of the resting direction; none otherwise.
  engine::GameObject* FindCurrentTarget();
  // The head's local yaw folded to 0..180.
  float GetDeltaRottation();
  engine::Routine TurrelShoot();

  engine::Ref<engine::GameObject> TurretHead;
  engine::Ref<engine::GameObject> ShootEffectPosition;
  std::string TurretShootEffect;
  engine::Ref<engine::AudioSource> TurretAudioSource;
  engine::AudioClipPtr TurretShootSound;
  engine::AudioClipPtr TurretDeadSound;
  engine::Ref<engine::GameObject> TurretDeadParticles;
  // Gets the bool "Attack" and the trigger "Dead".
  engine::Ref<engine::Animator> StateAnimator;
  // Its animator's "Attack" is cleared when nothing is to be shot.
  engine::Ref<engine::GameObject> AnimatedTurret;
  Targets TurretTarget = Targets::Player;
  int32_t TurretDamage = 6;
  int32_t TargetingDistance = 5;
  float BulletSpeed = 6;  // not used

  engine::Ref<ZombieWaveControl> zombieWaveController;

  std::vector<engine::Ref<engine::GameObject>> targets;
  engine::Ref<engine::GameObject> currentTarget;
  engine::RoutineHandle shootCoroutine;
  engine::RoutineHandle searchCoroutine;
  bool isDestroyed = false;
  bool zombyWaveCheck = false;
  engine::Ref<engine::Animator> turretAnimator;
  bool isShooting = false;
  float shootSpeed = 0.3f;
  glm::vec3 constRotation{0};
  glm::vec3 headRotation{0};
  engine::Ref<BaseCharacterController> targetController;

 private:
  void ClearAttack();
};
