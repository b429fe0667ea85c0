/*
 * Casts a skill from the scene's table, provided the character owns it and its cooldown has run
 * out. The character's two lists give the skill and its level, the table gives cost, cooldown,
 * damage and object count, and cooldownTemp remembers the time of the last cast per table index.
 */
#include "starterkit/character/skills/CharacterSkillManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "platform/Services.h"
#include "starterkit/character/skills/SkillBase.h"
#include "starterkit/character/skills/SkillManager.h"
#include "starterkit/character/stats/CharacterStatus.h"

ENGINE_REGISTER(CharacterSkillManager);

void CharacterSkillManager::Describe(engine::TypeDescription& t) {
  CharacterSkillBase::Describe(t);
  t.Field("SkillIndex", &CharacterSkillManager::SkillIndex);
  t.Field("SkillLevel", &CharacterSkillManager::SkillLevel);
}

// With a last cast at 12 and a cooldown of 3, the skill is ready again from 15 on.
bool CharacterSkillManager::Ready(float last, float cooldown, float now) {
  return last <= 0 || now >= last + cooldown;
}

void CharacterSkillManager::DeploySkill() {
  const SkillManager* table = skillManage.Get();
  if (table == nullptr) return;
  const auto found = std::find(SkillIndex.begin(), SkillIndex.end(), indexSkill);
  if (found == SkillIndex.end()) return;
  // Two indices are in play: i is the place in the character's own lists, s the skill's index in
  // the table. With SkillIndex {4, 7} and SkillLevel {2}, skill 7 has i = 1 and no level entry, so
  // it counts as level 1.
  const auto i = static_cast<size_t>(found - SkillIndex.begin());
  const int32_t s = *found;
  if (s < 0 || static_cast<size_t>(s) >= table->Skills.size()) return;
  const int32_t lvl = i < SkillLevel.size() ? SkillLevel[i] : 1;
  const float now = engine().Time().Now();
  if (!cooldownTemp.empty()) {
    if (static_cast<size_t>(s) >= cooldownTemp.size()) return;
    if (!Ready(cooldownTemp[static_cast<size_t>(s)], table->GetCooldown(s, lvl), now)) return;
  }
  const ::SkillLevel* level = table->GetSkillLevel(s, lvl);
  if (level == nullptr) return;
  CharacterStatus* stats = character.Get();
  const int32_t cost = table->GetManaCost(s, lvl);
  if (stats != nullptr && stats->SP >= cost) {
    const std::string object = table->GetSkillObject(s, lvl);
    for (int32_t k = 0; k < level->Num; ++k) {
      auto* copy = object.empty() ? nullptr
                                  : engine().Templates().Instantiate(object, transform().Position(),
                                                                     transform().Rotation(), nullptr);
      if (copy == nullptr) continue;
      if (auto* skill = copy->GetComponent<SkillBase>()) {
        skill->Owner = &gameObject();
        skill->Damage = level->Damage;
      }
      // Fans the objects out around the facing along the world's x axis. For Num = 3 the middle is
      // 1, so r = 5 gives offsets of -0.5, 0 and 0.5; r is drawn anew for each object.
      const int32_t r = platform::Current().Random().Range(0, 10);
      const float x =
          static_cast<float>(r) * 0.1f * static_cast<float>(k - static_cast<int32_t>(level->Num * 0.5f));
      copy->transform().Forward(transform().Forward() + glm::vec3(x, 0, 0));
    }
    // Charged once per cast, however many objects it made.
    stats->SP = CharacterStatus::Clamped(int64_t{stats->SP} - cost);
  }
  if (static_cast<size_t>(s) < cooldownTemp.size()) cooldownTemp[static_cast<size_t>(s)] = now;
}
