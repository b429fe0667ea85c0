#pragma once
// Turns the hit moment of a kit attack into damage: every damageable thing in a sphere in front
// of a melee character, or a projectile of a ranged one.
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"

class CharacterSystem;

class CharacterAttack : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  glm::vec3 Offset{0.0f};  // in world axes
  float MeleeDirection = 0.5f;
  int32_t Force = 500;
  std::vector<engine::AudioClipPtr> SoundHit;
  bool Activated = false;
  int32_t AverageDamage = 0;
  std::string FloatingText;
  bool deploy = false;
  std::vector<engine::Ref<engine::GameObject>> listObjHitted;
  engine::Ref<CharacterSystem> character;

  void DoAttack();
  void DoDamage();
  void DoRangeDamage(engine::GameObject* target);
  void launchProjectile(engine::GameObject* target);
  void PlaySoundLaunch();
  void StartDamage();
  void AddObjHitted(engine::GameObject* obj);
  void AddFloatingText(const glm::vec3& pos, const std::string& text);

 private:
  bool Hitted(const engine::GameObject* obj) const;
};
