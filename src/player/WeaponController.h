#pragma once
// The model of a held weapon: hit, enemy-hit, cartridge-case and swing sounds, the hit particle
// effect, and a short move of the model between its relaxed and aiming poses. Its clips load in
// the background, one after another, from its first frame; until a clip has loaded, what needs
// it stays silent.
#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "player/IWeapon.h"

class WeaponController : public engine::Component, public IWeapon {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  void OnHit(bool enemyWasAttacked) override;
  // The animation-event form: acts as a hit on an enemy.
  void OnHit(float value);
  void OnSweep() override;
  void OnAim() override;
  void OnRelax() override;

  std::string HitSoundResources;
  // Milliseconds after which a hit sound still playing may be restarted.
  float timeBeginFadeHitSound = 100;
  std::string HitSoundAtEnemyResources;
  float HitSoundVolume = 0.5f;
  engine::Ref<engine::GameObject> HitEffectGO;
  std::string FallingSleeveResources;
  // The cartridge-case sound plays only in scenes whose name contains this.
  std::string playOnScene = "bunker_01_floor1";
  std::string SweepSoundResources;
  float SweepSoundVolume = 0.5f;
  // The part of the model that moves between the poses.
  engine::Ref<engine::GameObject> WeaponTransform;
  glm::vec3 RelaxPosition{0, 0, 0};
  glm::vec3 RelaxRotation{0, 0, 0};
  glm::vec3 AimPosition{0, 0, 0};
  glm::vec3 AimRotation{0, 0, 0};

  // The sound source the weapon plays on; added at the first frame when none is set.
  engine::Ref<engine::AudioSource> audioSource;
  engine::AudioClipPtr HitSound;
  engine::AudioClipPtr HitSoundAtEnemy;
  engine::AudioClipPtr FallingSleeveSound;
  engine::AudioClipPtr SweepSound;

 private:
  engine::Routine LoadClips();
  engine::Routine LoadClip(std::string path, engine::AudioClipPtr* into);
  void ChangePose(const glm::vec3& position, const glm::vec3& rotation);
  engine::Routine ChangePosition(glm::vec3 newPosition, glm::vec3 newRotation, float duration);
  // Milliseconds on the unscaled clock since the hit sound last started.
  double StopwatchMilliseconds() const;

  double hitSoundStartedAt_ = 0;
  engine::RoutineHandle changePositionRoutine;
  engine::AudioClipPtr preloadClip;
};
