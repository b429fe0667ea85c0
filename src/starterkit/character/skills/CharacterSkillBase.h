#pragma once
// A kit character's skills: what a cast creates and what it costs is the derived class's; the
// base casts at once or at the next hit moment of an attack ("with attacking").
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class CharacterAttack;
class CharacterStatus;
class CharacterSystem;
class SkillManager;

class CharacterSkillBase : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;
  void OnFrame() override;

  int32_t indexSkill = 0;
  engine::Ref<SkillManager> skillManage;
  bool attackingSkill = false;
  engine::Ref<CharacterStatus> character;
  engine::Ref<CharacterAttack> characterAttack;
  engine::Ref<CharacterSystem> characterSystem;
  std::vector<float> cooldownTemp;
  int32_t SkillPoint = 0;

  virtual void DeploySkillIndex(int32_t index);
  virtual void DeploySkill();
  virtual void DeployWithAttacking(int32_t index);
  virtual void DeployWithAttacking();
  void Inz();
};
