/*
 * Casts the skill at indexSkill from two parallel lists, templates and mana costs. The copy
 * appears at the caster's position, learns its owner, takes the caster's facing, and the cost then
 * comes off SP.
 */
#include "starterkit/character/skills/CharacterSkillDeployer.h"

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "starterkit/character/skills/SkillBase.h"
#include "starterkit/character/stats/CharacterStatus.h"

ENGINE_REGISTER(CharacterSkillDeployer);

void CharacterSkillDeployer::Describe(engine::TypeDescription& t) {
  CharacterSkillBase::Describe(t);
  t.Field("Skill", &CharacterSkillDeployer::Skill);
  t.Names("Skill", engine::ResourceKind::Template);
  t.Field("ManaCost", &CharacterSkillDeployer::ManaCost);
  t.Field("SkillIcon", &CharacterSkillDeployer::SkillIcon);
}

void CharacterSkillDeployer::DeploySkill() {
  CharacterStatus* stats = character.Get();
  // The lists are filled separately, so the index must fit both before either is read. SP equal to
  // the cost is enough: 5 SP pays for a cost of 5.
  if (indexSkill < 0 || static_cast<size_t>(indexSkill) >= Skill.size() ||
      static_cast<size_t>(indexSkill) >= ManaCost.size() || Skill[static_cast<size_t>(indexSkill)].empty() ||
      stats == nullptr || stats->SP < ManaCost[static_cast<size_t>(indexSkill)])
    return;
  auto* copy = engine().Templates().Instantiate(Skill[static_cast<size_t>(indexSkill)],
                                                transform().Position(), transform().Rotation(), nullptr);
  if (copy != nullptr) {
    if (auto* skill = copy->GetComponent<SkillBase>()) skill->Owner = &gameObject();
    copy->transform().Forward(transform().Forward());
  }
  // Widened to 64 bits and clamped, so an extreme cost cannot wrap SP around.
  stats->SP = CharacterStatus::Clamped(int64_t{stats->SP} - ManaCost[static_cast<size_t>(indexSkill)]);
}
