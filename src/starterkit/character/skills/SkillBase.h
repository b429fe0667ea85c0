#pragma once
// A kit skill object: who cast it, its damage and the tags it hurts.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class SkillBase : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  engine::Ref<engine::GameObject> Owner;
  int32_t Damage = 0;
  std::vector<std::string> TagDamage{"Enemy"};

  bool Hurts(const engine::GameObject& other) const;
};

// A wave that moves along its facing and leaves a trail of skill objects.
class ShockWaveSkill : public SkillBase {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;
  void OnFrame() override;

  std::string Skill;
  float Speed = 0;
  float Spawnrate = 0;
  float LifeTime = 1;
  float timeTemp = 0;
};

// Hurts what lies around it once, at its start, and pushes every loose body there.
class DamageSkill : public SkillBase {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  int32_t Force = 0;
  float Radius = 0;
};

// Bursts into its explosion object at its first touch of a tag it hurts.
class DamageHitActive : public SkillBase {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnContactEnter(const engine::Contact& contact) override;

  std::string explosiveObject;
};
