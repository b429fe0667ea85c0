#pragma once
// Skills from a flat list of templates with fixed mana costs and no cooldown.
#include <cstdint>
#include <string>
#include <vector>

#include "starterkit/character/skills/CharacterSkillBase.h"

class CharacterSkillDeployer : public CharacterSkillBase {
 public:
  static void Describe(engine::TypeDescription& t);
  void DeploySkill() override;

  std::vector<std::string> Skill;
  std::vector<int32_t> ManaCost;
  std::vector<std::string> SkillIcon;
};
