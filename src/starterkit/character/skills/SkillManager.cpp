/*
 * Answers questions about a skill at a level; the three value getters all go through GetSkillLevel
 * and so share its range rules.
 */
#include "starterkit/character/skills/SkillManager.h"

#include <algorithm>

ENGINE_REGISTER(SkillManager);

void SkillManager::Describe(engine::TypeDescription& t) { t.Field("Skills", &SkillManager::Skills); }

const SkillLevel* SkillManager::GetSkillLevel(int32_t skillIndex, int32_t level) const {
  if (skillIndex < 0 || static_cast<size_t>(skillIndex) >= Skills.size()) return nullptr;
  const auto& levels = Skills[static_cast<size_t>(skillIndex)].SkillLevel;
  if (levels.empty()) return nullptr;
  // With three levels, level 5 gives entry 2 and level 0 gives entry 0. Low levels are sorted out
  // before the cast to size_t, where a negative one would become huge.
  const size_t at = level < 1 ? 0 : std::min(static_cast<size_t>(level) - 1, levels.size() - 1);
  return &levels[at];
}

float SkillManager::GetCooldown(int32_t skillIndex, int32_t level) const {
  const auto* entry = GetSkillLevel(skillIndex, level);
  return entry ? entry->CoolDown : 0;
}

int32_t SkillManager::GetManaCost(int32_t skillIndex, int32_t level) const {
  const auto* entry = GetSkillLevel(skillIndex, level);
  return entry ? entry->ManaCost : 0;
}

std::string SkillManager::GetSkillObject(int32_t skillIndex, int32_t level) const {
  const auto* entry = GetSkillLevel(skillIndex, level);
  return entry ? entry->SkillObject : std::string();
}
