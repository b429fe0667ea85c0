#pragma once
// A kit character's stats: attributes, health and mana, level and experience, the derived
// damage, defence and attack speed, and the block. It takes hits, levels up and dies, and keeps
// the peers in step by calls between them. Health falls only on the server or offline, and only
// a CharacterStatus1 (which has the frame step) knows it is offline.
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/network/NetMessage.h"
#include "starterkit/character/stats/DamageManager.h"
#include "starterkit/character/stats/WeaponType.h"

class CharacterSystem;

class CharacterStatus : public DamageManager {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  // Templates by resource path.
  std::string DeadbodyModel;
  std::string ParticleObject;
  std::string LevelUpFx;
  std::string Projectile;
  std::string ThumbnailImage;
  std::vector<engine::AudioClipPtr> SoundHit;
  std::vector<engine::AudioClipPtr> SoundLaunch;
  std::string FloatingText;
  std::string Name = "Player";
  int32_t HP = 10;
  int32_t SP = 10;
  int32_t SPmax = 10;
  int32_t HPmax = 10;
  int32_t BaseHPmax = 10;
  int32_t BaseSPmax = 10;
  int32_t BaseDamage = 1;
  int32_t BaseDefend = 1;
  float AttackSpeedMax = 1.5f;
  float AttackSpeed = 0.2f;
  float AttackSpeedInventory = 0;
  int32_t Damage = 2;
  int32_t Defend = 2;
  int32_t DamageInventory = 2;
  int32_t DefendInventory = 2;
  int32_t ModelIndex = 0;
  int32_t HPregen = 1;
  int32_t SPregen = 1;
  int32_t EXPgive = 2;
  int32_t LEVEL = 1;
  int32_t STR = 2;
  int32_t AGI = 2;
  int32_t INT = 2;
  int32_t STRPlus = 1;
  int32_t AGIPlus = 1;
  int32_t INTPlus = 1;
  int32_t EXP = 0;
  int32_t EXPmax = 2;
  int32_t EXPPlus = 50;
  int32_t StatusPoint = 0;
  int32_t StatusPointPlus = 3;
  WeaponType PrimaryWeaponType = WeaponType::Melee;
  float PrimaryWeaponDistance = 2;
  bool ForceSpeedAttackByAGI = true;
  float AGIspeedForceMult = 0.02f;
  engine::Ref<engine::GameObject> killer;
  glm::vec3 velocityDamage{0.0f};
  float lastRegen = 0;
  engine::Ref<CharacterSystem> character;
  bool offlineMode = false;
  bool isBlocking = false;
  int32_t ManaBlockCost = 5;

  void StateCal();
  int32_t ApplayDamage(int32_t damage, const glm::vec3& dirdamge, engine::GameObject* attacker) override;
  void AddParticle(const glm::vec3& pos) override;
  void AddFloatingText(const glm::vec3& pos, const std::string& text);
  void ApplayEXP(int32_t expgot);
  void LevelUp();
  // Level-ups while the experience covers them: none when EXPmax is not positive (it would never
  // end), at most kMaxLevelUps in one go.
  void LevelUpWhileCovered();
  void GiveExpToKiller();
  void Dead();
  void RemoveCharacter();
  void CopyTransformsRecurse(engine::Transform& src, engine::Transform& dst);
  void Block();
  void Blocking(bool isblock);
  void UpdateCharacterStatus(engine::CallTarget mode);
  void StateUpdate(int32_t hp, int32_t sp, int32_t exp, int32_t expmax, int32_t level, int32_t Ssrt,
                   int32_t Sagi, int32_t Sint, int32_t dm);
  void DamageUpdate(int32_t hp, int32_t sp);

  static constexpr int kMaxLevelUps = 100;
  // Sums of stored or received values are taken wide and kept to what an int holds.
  static int32_t Clamped(int64_t value);

 protected:
  bool Networked() const;
  bool OnServer() const;
};
