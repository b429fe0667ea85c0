#pragma once
// Skills from the scene's skill table, at the character's own level of each, with cooldowns.
#include <cstdint>
#include <vector>

#include "starterkit/character/skills/CharacterSkillBase.h"

class CharacterSkillManager : public CharacterSkillBase {
 public:
  static void Describe(engine::TypeDescription& t);
  void DeploySkill() override;

  std::vector<int32_t> SkillIndex;
  std::vector<int32_t> SkillLevel;

  // Ready when never cast, or once `now` has reached the last cast plus the cooldown.
  static bool Ready(float last, float cooldown, float now);
};
